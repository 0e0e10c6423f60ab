// Sound that really comes out: a PulseAudio daemon of the test's own with a
// null sink, our Audio playing into it, and parec recording the sink's
// monitor. Without pulseaudio and parec the test says so and is skipped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <filesystem>

#include "audio/audio.h"
#include "engine/cards.h"
#include "resources/languages.h"
#include "table/sound_board.h"

namespace quarlo {
namespace {

constexpr CardCode kNineOfHearts{kNine, kHearts};

namespace fs = std::filesystem;

class PulseSink {
 public:
  // Starts the daemon; Error() says why not.
  PulseSink() {
    const QString pulse = QStandardPaths::findExecutable("pulseaudio");
    parec_ = QStandardPaths::findExecutable("parec");
    if (pulse.isEmpty() || parec_.isEmpty()) {
      error_ = "pulseaudio and parec are not installed (packages pulseaudio, pulseaudio-utils)";
      return;
    }
    // A runtime folder of our own: the daemon, its socket and cookie live
    // there and nothing else on the machine is touched.
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    qputenv("HOME", runtime_.path().toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + runtime_.path() + "/pulse/native").toLocal8Bit());
    QProcess daemon;
    daemon.start(pulse, {"-D", "--exit-idle-time=-1", "-n", "--disallow-exit", "--log-target=stderr",
                         "--load=module-null-sink sink_name=quarlo_test rate=44100 channels=1",
                         "--load=module-native-protocol-unix"});
    if (!daemon.waitForFinished(10000) || daemon.exitCode() != 0) {
      error_ = "pulseaudio did not start: " + QString::fromLocal8Bit(daemon.readAllStandardError()).trimmed();
      return;
    }
    started_ = true;
    pulse_ = pulse;
    QDeadlineTimer deadline(5000);
    while (!QFile::exists(runtime_.path() + "/pulse/native") && !deadline.hasExpired()) QThread::msleep(20);
    if (!QFile::exists(runtime_.path() + "/pulse/native")) error_ = "pulseaudio started without a socket";
  }
  ~PulseSink() {
    recorder_.kill();
    recorder_.waitForFinished(2000);
    if (started_) QProcess::execute(pulse_, {"--kill"});
  }
  const QString& Error() const { return error_; }

  void StartRecording() {
    recorder_.start(parec_, {"-d", "quarlo_test.monitor", "--format=s16le", "--rate=44100", "--channels=1", "--raw",
                         "--latency-msec=20"});
    ASSERT_TRUE(recorder_.waitForStarted(3000));
    // An idle null sink renders in blocks of two seconds; the recorder's
    // low latency takes hold from the next block on. Wait for that, so
    // what is played from here on reaches the monitor at once.
    QElapsedTimer clock;
    clock.start();
    qsizetype heard = 0;
    while (heard < 44100 * 2 / 5 && clock.elapsed() < 4000) {
      recorder_.waitForReadyRead(50);
      heard += recorder_.readAllStandardOutput().size();
    }
  }
  // The loudest sample of what the monitor heard in the next `ms`, 0..1.
  double PeakOver(int ms) {
    QByteArray heard;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      recorder_.waitForReadyRead(20);
      heard += recorder_.readAllStandardOutput();
    }
    int peak = 0;
    for (qsizetype i = 0; i + 1 < heard.size(); i += 2)
      peak = std::max(peak, std::abs(static_cast<int>(qFromLittleEndian<qint16>(heard.constData() + i))));
    return peak / 32768.0;
  }

 private:
  QTemporaryDir runtime_;
  QString parec_, pulse_, error_;
  QProcess recorder_;
  bool started_ = false;
};

TEST(RealAudio, ACueAndASpokenCardComeOutOfTheSink) {
  PulseSink sink;
  if (!sink.Error().isEmpty()) GTEST_SKIP() << sink.Error().toStdString();

  const std::unique_ptr<audio::Audio> out = audio::CreateSystemAudio();
  ASSERT_TRUE(out->HasDevice()) << "Qt sees no output on the test's PulseAudio";
  QTemporaryDir program;
  ASSERT_TRUE(QFile::copy(QUARLO_PACKS_DIR "/QovCVoice3.dll", program.filePath("QovCVoice3.dll")));
  SoundBoard sounds(out.get(), program.path().toStdString(), program.path().toStdString());

  sink.StartRecording();
  EXPECT_LT(sink.PeakOver(300), 0.01) << "the sink is not silent before anything plays";

  sounds.PlayCue("WDing_1");
  EXPECT_GT(sink.PeakOver(800), 0.1) << "the cue did not sound";
  EXPECT_LT(sink.PeakOver(500), 0.01) << "the cue did not end";

  ASSERT_TRUE(sounds.SayCard(kNineOfHearts, kEnglish));
  EXPECT_GT(sink.PeakOver(1500), 0.05) << "the card's name did not sound";
}

}  // namespace
}  // namespace quarlo
