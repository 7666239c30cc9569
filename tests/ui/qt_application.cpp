// One QApplication for every widget test of this executable.
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Widgets need a QApplication. As a global environment it exists before the first test and is
// destroyed after the last one.
class QtApplication final : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    // QApplication keeps references to argc and argv, so they live as members beside it.
    int argc_ = 1;
    char name_[9] = "ui_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const ::testing::Environment* const Application =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
