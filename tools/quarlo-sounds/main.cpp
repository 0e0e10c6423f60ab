// quarlo-sounds OUTDIR: makes the program's own recordings, one WAV per cue
// of the cue table and exactly as long as the table says, and the menu song
// as a MIDI file, then a Qt resource list of them. The build runs it.
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

#include "engine/cues.h"
#include "tools/quarlo-sounds/song.h"
#include "tools/quarlo-sounds/synth.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quarlo-sounds OUTDIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "quarlo-sounds: cannot create %s\n", argv[1]);
    return 1;
  }
  auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile f(out + "/" + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
      std::fprintf(stderr, "quarlo-sounds: cannot write %s\n", qPrintable(f.fileName()));
      std::exit(1);
    }
  };
  QString qrc = "<RCC>\n  <qresource prefix=\"/sounds\">\n";
  for (const quarlo::CueInfo& cue : quarlo::AllCues()) {
    const QString name = QString::fromLatin1(cue.name.data(), static_cast<qsizetype>(cue.name.size()));
    write(name + ".wav", quarlo::audio::MakeWav(quarlo::sounds::Recording(cue.name, cue.lengthMs)));
    qrc += "    <file alias=\"" + name + "\">" + name + ".wav</file>\n";
  }
  write("MidiSong.mid", quarlo::sounds::SongMidi());
  qrc += "    <file alias=\"MidiSong\">MidiSong.mid</file>\n  </qresource>\n</RCC>\n";
  write("sounds.qrc", qrc.toUtf8());
  return 0;
}
