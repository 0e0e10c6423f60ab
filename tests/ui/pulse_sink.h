// A PulseAudio daemon of the test's own with a null sink, and parec
// recording the sink's monitor, so a test can hear what the program plays.
// Without pulseaudio and parec, Error() says so and the test skips.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <vector>

namespace quarlo::testing {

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
    if (!started_) return;
    QProcess::execute(pulse_, {"--kill"});
    // The daemon clears its runtime folder as it goes; the folder can be
    // removed once it has.
    QDeadlineTimer gone(3000);
    while (QFile::exists(runtime_.path() + "/pulse/native") && !gone.hasExpired()) QThread::msleep(20);
    QThread::msleep(50);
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
  // Whether the monitor hears a sample louder than `level` (0..1) within
  // `ms`; returns as soon as it does.
  bool Hears(double level, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      recorder_.waitForReadyRead(20);
      const QByteArray heard = recorder_.readAllStandardOutput();
      for (qsizetype i = 0; i + 1 < heard.size(); i += 2)
        if (std::abs(static_cast<int>(qFromLittleEndian<qint16>(heard.constData() + i))) > level * 32768) return true;
    }
    return false;
  }

  // Everything heard since the last read, as 16-bit samples.
  std::vector<qint16> Take() {
    recorder_.waitForReadyRead(50);
    const QByteArray heard = recorder_.readAllStandardOutput();
    std::vector<qint16> samples(static_cast<std::size_t>(heard.size() / 2));
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] = qFromLittleEndian<qint16>(heard.constData() + 2 * i);
    return samples;
  }

 private:
  QTemporaryDir runtime_;
  QString parec_, pulse_, error_;
  QProcess recorder_;
  bool started_ = false;
};

}  // namespace quarlo::testing
