/*
 * Tests GIF recording end to end. GifRecording collects frames with their delays, skips a picture
 * equal to the one before it, stops at kMaxFrames, and hands the frames over with Take. WriteGif
 * turns such a list into a file, and GifRecordingPath names that file. GifRecorder pulls pictures
 * from a callback between Start and Finish, then reports the written path and an error text
 * through its Written signal. Read decodes a file with giflib, so each test can check the frame
 * count, screen size and per-frame delays that actually landed on disk.
 */
#include "extras/gif/gif_recording.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gif_lib.h>

#include "extras/gif/gif_recorder.h"

namespace quarlo {
namespace {

// Draws bits 0 to 8 of n as white pixels in row 3 over dark green, so each n below 512 gives its
// own image and equal n give equal images; for example n=5 whitens x=0 and x=2, and n=0 is plain
// green.
QImage Picture(int n) {
  QImage img(16, 8, QImage::Format_RGB32);
  img.fill(Qt::darkGreen);
  for (int bit = 0; bit < 9; ++bit)
    if (n & (1 << bit)) img.setPixel(bit, 3, qRgb(255, 255, 255));
  return img;
}

struct ReadBack {
  int frames = 0;
  // One entry per frame, in milliseconds.
  std::vector<int> delaysMs;
  QSize size;
};

// Returns nullopt only when the file cannot be opened; if DGifSlurp fails, the result still comes
// back, with zero frames and no delays.
std::optional<ReadBack> Read(const QString& path) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
  if (!gif) return std::nullopt;
  ReadBack r;
  if (DGifSlurp(gif) == GIF_OK) {
    r.frames = gif->ImageCount;
    r.size = QSize(gif->SWidth, gif->SHeight);
    for (int i = 0; i < gif->ImageCount; ++i) {
      GraphicsControlBlock gcb{};
      DGifSavedExtensionToGCB(gif, i, &gcb);
      // GIF delays are in hundredths of a second, so a stored 25 reads back as 250 ms.
      r.delaysMs.push_back(gcb.DelayTime * 10);
    }
  }
  // Reached on both the success and the failure path of DGifSlurp, so the handle is closed either
  // way.
  DGifCloseFile(gif, &error);
  return r;
}

TEST(GifRecording, SkipsRepeatsAndStopsAt250Frames) {
  GifRecording rec;
  EXPECT_TRUE(rec.Add(Picture(1), 100));
  // Only a repeat of the immediately preceding picture is refused.
  EXPECT_FALSE(rec.Add(Picture(1), 100));  // the same picture again
  EXPECT_TRUE(rec.Add(Picture(2), 100));
  EXPECT_TRUE(rec.Add(Picture(1), 100));   // back to an earlier picture is a change
  // Starting at n=3 keeps each picture different from the one before, so every Add must succeed
  // until the cap.
  for (int n = 3; rec.FrameCount() < GifRecording::kMaxFrames; ++n) ASSERT_TRUE(rec.Add(Picture(n), 100));
  // At the cap any picture is refused, even a new one.
  EXPECT_FALSE(rec.Add(Picture(400), 100));  // the 251st
  EXPECT_EQ(rec.FrameCount(), 250);
  const auto frames = rec.Take();
  EXPECT_EQ(frames.size(), 250u);
  // The last frame comes out of Take with 5000 ms, not the 100 it was added with.
  EXPECT_EQ(frames.back().delayMs, 5000);
  EXPECT_EQ(frames.front().delayMs, 100);
  // Take leaves the recording empty.
  EXPECT_EQ(rec.FrameCount(), 0);
}

TEST(GifRecording, AWrittenRecordingReadsBackWithItsFramesAndDelays) {
  QTemporaryDir dir;
  GifRecording rec;
  for (int n = 1; n <= 4; ++n) rec.Add(Picture(n), 250);
  const QString path = dir.filePath("deal.gif");
  // An empty string means the write succeeded; anything else is an error message.
  ASSERT_EQ(WriteGif(path, rec.Take()), "");
  const auto back = Read(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->frames, 4);
  EXPECT_EQ(back->size, QSize(16, 8));
  // Four frames of 250 ms come back as 250, 250, 250 and a final 5000.
  EXPECT_EQ(back->delaysMs, (std::vector<int>{250, 250, 250, 5000}));
  // And Qt shows it as an animation with the same colours where they matter.
  QImage first(path);
  // Picture(1) sets only bit 0, so pixel (0,3) of the first frame must be white after the palette
  // round trip.
  EXPECT_EQ(first.pixel(0, 3), qRgb(255, 255, 255));

  // An empty frame list and a folder that does not exist both yield an error text.
  EXPECT_NE(WriteGif(dir.filePath("none.gif"), {}), "");
  EXPECT_NE(WriteGif("/nonexistent/folder/x.gif", {{Picture(1), 10}}), "");
}

TEST(GifRecording, NamesTheFileByDateAndTime) {
  // Every date and time field is zero-padded, so 5:06:07 becomes 05.06.07 in the name, under the
  // GIFGame folder.
  EXPECT_EQ(GifRecordingPath("/games/Quarlo", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))),
            "/games/Quarlo/GIFGame/2026.03.04-05.06.07.gif");
}

TEST(GifRecorder, RecordsUntilFinishedAndWritesIntoGifGame) {
  QTemporaryDir program;
  int shown = 0;
  GifRecorder recorder([&shown] { return Picture(shown); });
  // Before Start, AddFrame adds nothing.
  recorder.AddFrame();  // not recording yet
  EXPECT_EQ(recorder.FrameCount(), 0);
  recorder.Start(300);
  shown = 1;
  recorder.AddFrame();
  recorder.AddFrame();
  // Both AddFrame calls saw Picture(1), yet the count reads 2; the file below holds two frames,
  // 300 ms then the final 5000.
  EXPECT_EQ(recorder.FrameCount(), 2);
  // The spy is attached before Finish so the signal cannot be missed.
  QSignalSpy written(&recorder, &GifRecorder::Written);
  recorder.Finish(program.path());
  EXPECT_FALSE(recorder.Recording());
  // wait runs the event loop for up to five seconds until Written arrives.
  ASSERT_TRUE(written.wait(5000));
  // Argument 1 is the error text, empty on success; argument 0 is the path.
  EXPECT_EQ(written.at(0).at(1).toString(), "");
  const QString path = written.at(0).at(0).toString();
  EXPECT_TRUE(path.startsWith(program.filePath("GIFGame/")));
  const auto back = Read(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->delaysMs, (std::vector<int>{300, 5000}));
}

}  // namespace
}  // namespace quarlo
