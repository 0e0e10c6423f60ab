/*
 * Checks MoviePainter's two parts. ChangedArea finds the smallest rectangle around the pixels that
 * differ between two frames, and a null previous frame counts as a change to the whole image.
 * Advance calls from the owner step the movie only while it runs, and each repaint it asks for
 * lies inside the movie's area.
 */
#include "table/movie_painter.h"

#include <gtest/gtest.h>

#include "resources/pictures/pictures.h"

namespace quarlo {
namespace {

TEST(MoviePainter, ChangedAreaIsTheBoundingBoxOfTheDifferingPixels) {
  QImage a(40, 30, QImage::Format_ARGB32_Premultiplied);
  a.fill(Qt::black);
  QImage b = a;
  EXPECT_TRUE(MoviePainter::ChangedArea(a, b).isEmpty());
  b.setPixel(5, 7, qRgb(255, 0, 0));
  b.setPixel(20, 3, qRgb(0, 255, 0));
  // The changed pixels (5,7) and (20,3) give a smallest x of 5 and y of 3 and a largest x of 20
  // and y of 7.
  EXPECT_EQ(MoviePainter::ChangedArea(a, b), QRect(QPoint(5, 3), QPoint(20, 7)));
  EXPECT_EQ(MoviePainter::ChangedArea(QImage(), b), b.rect());
}

TEST(MoviePainter, TheOwnersTicksStepTheFramesAndRepaintOnlyWhatChanged) {
  std::vector<QRect> repaints;
  MoviePainter movie(BuiltInPicturePath("GifMenu1"), [&](const QRect& r) { repaints.push_back(r); }, nullptr);
  movie.Place({100, 50});
  movie.SetRunning(true);
  repaints.clear();
  for (int tick = 0; tick < 50; ++tick) movie.Advance(20);  // one second
  // Fifty ticks of 20 ms make 1000 ms, and at 70 ms a frame that is about 14 frames, hence the
  // range of 10 to 15.
  ASSERT_GE(repaints.size(), 10u);   // a frame every 70 ms
  EXPECT_LE(repaints.size(), 15u);
  for (const QRect& r : repaints) EXPECT_TRUE(movie.Area().contains(r)) << r.x() << "," << r.y();

  repaints.clear();
  movie.SetRunning(false);
  repaints.clear();
  for (int tick = 0; tick < 50; ++tick) movie.Advance(20);
  EXPECT_TRUE(repaints.empty());
}

}  // namespace
}  // namespace quarlo
