// Whether uploaded bytes are a JPEG picture that decodes completely.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace quarlo::server {

// What one check may cost. A small file can describe a huge picture or
// thousands of progressive scans: the limits make such a file cost little
// before it is refused.
struct JpegLimits {
  int max_side = 4096;                        // pixels on a side, checked before decoding
  long long max_pixels = 2048LL * 2048;       // width × height, checked before decoding
  int max_scans = 100;                        // progressive scans
  long max_memory = 48L << 20;                // the decoder's working memory, bytes
  std::chrono::milliseconds max_time{1000};   // decoding time
};

// Empty when the picture decodes within the limits; otherwise why not.
std::string CheckJpeg(std::string_view bytes, const JpegLimits& limits = {});

}  // namespace quarlo::server
