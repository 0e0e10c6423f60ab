#include "server/jpeg_check.h"

#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace quarlo::server {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Called by the decoder as it goes: stops it once the picture has more
// scans or has taken longer than allowed.
struct Watch {
  jpeg_progress_mgr base;
  const JpegLimits* limits;
  std::chrono::steady_clock::time_point start;
  const char* stopped = nullptr;
};

[[noreturn]] void Stop(j_common_ptr info, const char* why) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  std::snprintf(errors->message, sizeof errors->message, "%s", why);
  std::longjmp(errors->jump, 1);
}

void OnProgress(j_common_ptr info) {
  auto* watch = reinterpret_cast<Watch*>(info->progress);
  const auto* d = reinterpret_cast<j_decompress_ptr>(info);
  if (d->input_scan_number > watch->limits->max_scans) Stop(info, "too many scans");
  if (std::chrono::steady_clock::now() - watch->start > watch->limits->max_time) Stop(info, "decoding takes too long");
}

void OnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings (corrupt data, a premature end that the decoder pads) are
// counted and judged below; the library's own counter lives in the default
// handler that this one replaces.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) ++info->err->num_warnings;
}

}  // namespace

std::string CheckJpeg(std::string_view bytes, const JpegLimits& limits) {
  if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
      static_cast<unsigned char>(bytes[1]) != 0xD8) {
    return "not a JPEG picture";
  }
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = OnMessage;
  std::vector<unsigned char> row;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return std::string("cannot decode: ") + errors.message;
  }
  jpeg_create_decompress(&info);
  // Beyond this the decoder would need a backing store, which it has not:
  // it stops with an error instead of growing.
  info.mem->max_memory_to_use = limits.max_memory;
  Watch watch{{}, &limits, std::chrono::steady_clock::now()};
  watch.base.progress_monitor = OnProgress;
  info.progress = &watch.base;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const unsigned max_side = static_cast<unsigned>(limits.max_side);
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > max_side ||
      info.image_height > max_side ||
      static_cast<long long>(info.image_width) * info.image_height > limits.max_pixels) {
    jpeg_destroy_decompress(&info);
    return "picture size out of range";
  }
  jpeg_start_decompress(&info);
  row.resize(static_cast<std::size_t>(info.output_width) * info.output_components);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
  }
  const long warnings = errors.base.num_warnings;
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  if (warnings > 0) return "damaged JPEG picture";
  return {};
}

}  // namespace quarlo::server
