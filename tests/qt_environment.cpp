// One QApplication for every test of this folder (offscreen platform).
#include <gtest/gtest.h>

#include <QApplication>

namespace {

// Creates one QApplication before any test and deletes it after them all; offscreen is set only
// when QT_QPA_PLATFORM is unset, so a caller's own platform stays.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "dialogs_tests";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = new QApplication(argc, argv);
  }
  void TearDown() override { delete app_; }

 private:
  QApplication* app_ = nullptr;
};

// Registered during static initialisation; gtest takes ownership of the environment object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
