// quarlo-online: the game's online services from a terminal, for players and
// operators. It sends exactly the requests the game sends.
#include <QCoreApplication>
#include <QEventLoop>

#include <fstream>
#include <iostream>
#include <sstream>

#include "online/qt_web_transport.h"
#include "tools/quarlo-online/online_commands.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);

  quarlo::Deployment deployment;
  std::string reason;
  // --server or --deployment must come first. The two arguments are removed before the rest goes
  // to the command.
  if (args.size() >= 2 && args[0] == "--server") {
    deployment = quarlo::DeploymentForServer(args[1]);
    args.erase(args.begin(), args.begin() + 2);
  } else if (args.size() >= 2 && args[0] == "--deployment") {
    std::ifstream in(args[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The file is parsed only if it could be read. The error names either the parse reason or the
    // unreadable file.
    const auto parsed = in ? quarlo::ParseDeployment(text.str(), &reason) : std::nullopt;
    if (!parsed) {
      std::cerr << args[1] << ": " << (in ? reason : std::string("cannot read the file")) << "\n";
      return 1;
    }
    deployment = *parsed;
    args.erase(args.begin(), args.begin() + 2);
  } else {
    // By default the deployment file next to the executable is used. A reason is printed as a
    // note, but the run goes on.
    deployment = quarlo::LoadDeployment(QCoreApplication::applicationDirPath().toStdString(), &reason);
    if (!reason.empty()) std::cerr << "note: " << quarlo::kDeploymentFileName << ": " << reason << "\n";
  }

  quarlo::QtWebTransport transport;
  // Makes the asynchronous transport synchronous: a local event loop runs until the reply callback
  // stores the result and quits it.
  const quarlo::online_tool::Fetch fetch = [&transport](const quarlo::HttpRequest& request) {
    quarlo::WebResult result;
    QEventLoop loop;
    transport.Send(request, [&](quarlo::WebResult r) {
      result = std::move(r);
      loop.quit();
    });
    loop.exec();
    return result;
  };
  return quarlo::online_tool::RunCommand(fetch, deployment, args, std::cout, std::cerr);
}
