// quarlo-art: draws the program's built-in pictures.
//
//   quarlo-art OUTDIR [--sheet FILE.png [NAME-REGEX [ZOOM]]]
//   quarlo-art --packs OUTDIR [--sheet FILE.png [NAME-REGEX [ZOOM]]]
//
// Writes every picture into OUTDIR (PNG, JPEG backgrounds, GIF animations),
// an index of names and files ("index.txt") and the resource list
// "pictures.qrc" that the build compiles into the program. --sheet also
// writes a contact sheet of all pictures (or those whose name matches, enlarged
// ZOOM times without smoothing) for looking them over.
//
// --packs draws the optional packs instead: one folder per library below
// OUTDIR ("QovCards06A", ...) with a folder per resource type ("RCDATA" for
// PNG pictures, "JPEG", "GIF"), laid out as quarlo-pack builds them.
//
//   quarlo-art --app-icon OUTDIR NAME
//
// --app-icon draws the desktop icon in the usual theme sizes, as
// OUTDIR/<size>x<size>/apps/NAME.png.
#include "tools/quarlo-art/art.h"
#include "tools/quarlo-art/contact_sheet.h"
#include "tools/quarlo-art/gif_writer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

using namespace quarlo::art;

QString FileName(const Picture& picture) {
  static const char* extensions[] = {".png", ".jpg", ".gif"};
  return picture.name.toLower() + extensions[static_cast<int>(picture.kind)];
}

bool WritePicture(const QDir& dir, const Picture& picture, const QString& fileName) {
  const QString path = dir.filePath(fileName);
  switch (picture.kind) {
    case FileKind::Png: return picture.frames.front().save(path, "PNG");
    case FileKind::Jpeg: return picture.frames.front().convertToFormat(QImage::Format_RGB32).save(path, "JPEG", 90);
    case FileKind::Gif: {
      const QString error = WriteAnimatedGif(path, picture.frames, picture.frameDelayMs);
      if (!error.isEmpty()) std::fprintf(stderr, "quarlo-art: %s: %s\n", qPrintable(picture.name), qPrintable(error));
      return error.isEmpty();
    }
  }
  return false;
}

// Draws and writes the packs part by part; a library's folder is cleared
// before its first part. The pictures `sheetFilter` matches are kept for
// the contact sheet.
int WritePacks(const QString& outDir, const std::vector<PackPart>& parts, const QRegularExpression* sheetFilter,
               Catalog& sheet) {
  static const char* typeFolders[] = {"RCDATA", "JPEG", "GIF"};
  static const char* extensions[] = {".png", ".jpg", ".gif"};
  std::map<QString, std::set<QString>> seen;  // by library
  for (const PackPart& draw : parts) {
    const PackCatalog pack = draw();
    QDir dir(QDir(outDir).filePath(QString(pack.file).chopped(4)));
    if (!seen.count(pack.file)) {
      // A fresh folder, so a picture dropped from the generator leaves the pack too.
      if ((dir.exists() && !dir.removeRecursively()) || !dir.mkpath(".")) {
        std::fprintf(stderr, "quarlo-art: cannot create %s\n", qPrintable(dir.path()));
        return 1;
      }
    }
    std::set<QString>& names = seen[pack.file];
    for (const Picture& picture : pack.pictures) {
      if (!names.insert(picture.name.toLower()).second) {
        std::fprintf(stderr, "quarlo-art: %s is drawn twice in %s\n", qPrintable(picture.name), qPrintable(pack.file));
        return 1;
      }
      const int kind = static_cast<int>(picture.kind);
      const QString folder = typeFolders[kind];
      dir.mkpath(folder);
      if (!WritePicture(QDir(dir.filePath(folder)), picture, picture.name + extensions[kind])) {
        std::fprintf(stderr, "quarlo-art: cannot write %s\n", qPrintable(picture.name));
        return 1;
      }
      if (sheetFilter && sheetFilter->match(picture.name).hasMatch()) sheet.push_back(picture);
    }
  }
  return 0;
}

int WriteSheet(const QStringList& args, const Catalog& catalog) {
  const int sheetAt = static_cast<int>(args.indexOf("--sheet"));
  if (sheetAt > 0 && sheetAt + 1 < args.size()) {
    const QRegularExpression filter(sheetAt + 2 < args.size() ? args[sheetAt + 2] : ".*",
                                    QRegularExpression::CaseInsensitiveOption);
    const int zoom = sheetAt + 3 < args.size() ? std::max(1, args[sheetAt + 3].toInt()) : 1;
    if (!ContactSheet(catalog, filter, zoom).save(args[sheetAt + 1])) {
      std::fprintf(stderr, "quarlo-art: cannot write the contact sheet\n");
      return 1;
    }
  }
  return 0;
}

bool WriteText(const QString& path, const QString& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text.toUtf8());
  return file.commit();
}

int WriteAppIcons(const QString& outDir, const QString& name) {
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
    if (!QDir().mkpath(folder) || !DrawAppIcon(size).save(folder + '/' + name + ".png", "PNG")) {
      std::fprintf(stderr, "quarlo-art: cannot write the %dx%d icon in %s\n", size, size, qPrintable(folder));
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application; the offscreen platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Build machines often have no session runtime directory; give Qt a
  // private one rather than a warning in every build log.
  QTemporaryDir runtimeDir;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
  }
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() >= 3 && args[1] == "--packs") {
    std::vector<PackPart> parts = PackParts();
    parts.push_back(DrawRadioPack);
    const int sheetAt = static_cast<int>(args.indexOf("--sheet"));
    const QRegularExpression filter(sheetAt > 0 && sheetAt + 2 < args.size() ? args[sheetAt + 2] : ".*",
                                    QRegularExpression::CaseInsensitiveOption);
    Catalog sheet;
    if (const int status = WritePacks(args[2], parts, sheetAt > 0 ? &filter : nullptr, sheet); status != 0) return status;
    return WriteSheet(args, sheet);
  }
  if (args.size() == 4 && args[1] == "--app-icon") return WriteAppIcons(args[2], args[3]);
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: quarlo-art OUTDIR [--sheet FILE.png [NAME-REGEX [ZOOM]]]\n"
                         "       quarlo-art --packs OUTDIR\n"
                         "       quarlo-art --app-icon OUTDIR NAME\n");
    return 2;
  }
  QDir dir(args[1]);
  if (!dir.mkpath(".")) {
    std::fprintf(stderr, "quarlo-art: cannot create %s\n", qPrintable(args[1]));
    return 1;
  }

  Catalog catalog;
  DrawCards(catalog);
  DrawBacks(catalog);
  DrawTable(catalog);
  DrawMenu(catalog);
  DrawIntro(catalog);
  DrawIcons(catalog);
  DrawDialogs(catalog);
  DrawRadioChat(catalog);
  DrawButtons(catalog);

  std::set<QString> seen;
  QString index;
  QString qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
  for (const Picture& picture : catalog) {
    if (!seen.insert(picture.name.toLower()).second) {
      std::fprintf(stderr, "quarlo-art: %s is drawn twice\n", qPrintable(picture.name));
      return 1;
    }
    if (!WritePicture(dir, picture, FileName(picture))) {
      std::fprintf(stderr, "quarlo-art: cannot write %s\n", qPrintable(picture.name));
      return 1;
    }
    index += picture.name + '\t' + FileName(picture) + '\n';
    qrc += "  <file>" + FileName(picture) + "</file>\n";
  }
  qrc += "  <file>index.txt</file>\n</qresource>\n</RCC>\n";
  if (!WriteText(dir.filePath("index.txt"), index) || !WriteText(dir.filePath("pictures.qrc"), qrc)) {
    std::fprintf(stderr, "quarlo-art: cannot write the index\n");
    return 1;
  }

  return WriteSheet(args, catalog);
}
