/*
 * Drives ProgressDisplay into an in-memory stream and checks the exact bytes. It covers redraws
 * and line breaks on a terminal, the rate and time-left arithmetic, notes above the status line,
 * the spinner, lines without repeats, and quiet output.
 */
#include "app/console/progress_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace lumora::console {
namespace {

using namespace std::chrono_literals;
using State = WebInstallerState;

// A display writing into memory; memory is no terminal, so lines are 80 columns wide.
class ProgressDisplayTest : public ::testing::Test {
 protected:
  // The stream is closed before its buffer is freed, since closing may still write to that buffer.
  void TearDown() override {
    if (file) std::fclose(file);
    std::free(buffer);
  }

  ProgressDisplay display(ProgressOutput output) {
    // Each test calls this once; the stream stays open until TearDown.
    file = ::open_memstream(&buffer, &size);
    return ProgressDisplay(file, output, {.width = 80, .color = false});
  }

  std::string written() {
    // A memory stream updates `buffer` and `size` only when flushed, so each read flushes first.
    std::fflush(file);
    return std::string(buffer, size);
  }

  size_t count(const std::string& part) {
    std::string text = written();
    size_t n = 0;
    // Restarting one past each hit also counts overlapping occurrences.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  std::FILE* file = nullptr;
  char* buffer = nullptr;
  size_t size = 0;
  // The epoch value itself never matters; only differences from it feed the rate.
  const ProgressDisplay::Clock::time_point start{};
};

constexpr const char* kRedraw = "\r\x1b[K";

TEST_F(ProgressDisplayTest, OnATerminalOneLineIsRedrawnAndTheOutcomeEndsIt) {
  auto shown = display(ProgressOutput::terminal);
  shown.show(State::downloading(0), start);
  shown.show(State::downloading(0.5), start + 2s);
  shown.show(State::downloading(0.5), start + 2s);  // the same again draws nothing
  shown.show(State::unzippingMainZip(0.3), start + 3s);
  shown.finish("Finished: the browser was installed");

  std::string text = written();
  // The only line break is the outcome's. The four erasures come from the three distinct drawings
  // (the repeated state draws nothing) and the clearing before the outcome.
  EXPECT_EQ(count("\n"), 1u) << text;
  EXPECT_EQ(count(kRedraw), 4u) << "three drawings and the clearing before the outcome";
  // Half the download in two seconds: two seconds left.
  EXPECT_NE(text.find("[##################-------------------]  50%  0:02 left"), std::string::npos)
      << text;
  EXPECT_TRUE(text.ends_with(std::string(kRedraw) + "Finished: the browser was installed\n"))
      << text;
}

// The rate counts from the first report of bytes; the time left is what remains at that rate.
TEST_F(ProgressDisplayTest, WhileDownloadingTheBytesTheirRateAndTheTimeLeft) {
  constexpr int64_t kMiB = 1024 * 1024;
  auto shown = display(ProgressOutput::terminal);
  shown.show(State::downloading(0), start);
  shown.show(State::downloading(0.25), start + 5s, DownloadProgress{25 * kMiB, 100 * kMiB});
  // The first report of bytes starts the rate, so no rate or time left is shown yet.
  EXPECT_TRUE(written().ends_with("25%  25.0 MiB of 100.0 MiB")) << written();
  shown.show(State::downloading(0.5), start + 7s, DownloadProgress{50 * kMiB, 100 * kMiB});
  // 25 MiB more in the 2 s since the first report is 12.5 MiB/s; the 50 MiB left take 4 s.
  EXPECT_TRUE(written().ends_with(std::string(kRedraw) +
                                  "Downloading              50%  50.0 MiB of 100.0 MiB  12.5 "
                                  "MiB/s  0:04 left"))
      << written();
  shown.show(State::unzippingMainZip(0.5), start + 8s, DownloadProgress{100 * kMiB, 100 * kMiB});
  // Outside the downloading state the transfer is ignored, leaving only the percentage.
  EXPECT_TRUE(written().ends_with("50%")) << "no bytes outside the download";
}

TEST_F(ProgressDisplayTest, ANoteGoesAboveTheStatusLineWhichIsDrawnAgain) {
  auto shown = display(ProgressOutput::terminal);
  shown.show(State::downloading(0), start);
  shown.note("Lumora Browser 2.0\x1b[2J (build 7)");
  std::string text = written();
  // The escape character is spelled out rather than sent, and the status line is erased before the
  // note and redrawn after it.
  EXPECT_NE(text.find(std::string(kRedraw) + "Lumora Browser 2.0\\x1b[2J (build 7)\n" + kRedraw +
                      "Downloading "),
            std::string::npos)
      << text;
  shown.clear();
  shown.end();
  // clear erases the line and end then finds nothing showing, so the note's line break stays the
  // only one.
  EXPECT_EQ(count("\n"), 1u) << "a cleared line needs no line break";
}

TEST_F(ProgressDisplayTest, TheSpinnerTurnsOnlyWhereThereIsNoFraction) {
  auto shown = display(ProgressOutput::terminal);
  shown.show(State::readyToInstall(), start);
  shown.tick();
  shown.tick();
  // Two ticks on a state without a fraction advance the frame twice.
  EXPECT_TRUE(written().ends_with(std::string(kRedraw) + "Ready to install -")) << written();
  shown.show(State::installing(0.2), start);
  size_t before = written().size();
  shown.tick();
  // A line with a fraction does not spin, so tick writes nothing.
  EXPECT_EQ(written().size(), before);
  shown.end();
  EXPECT_TRUE(written().ends_with("20%\n")) << "the run ended on a status line";
}

TEST_F(ProgressDisplayTest, AsLinesEachStepOnceAndNoControlCharacters) {
  auto shown = display(ProgressOutput::lines);
  // 0.001 and 0.005 print the same "0%" text as 0.0, and 0.501 the same as 0.5, so those are
  // skipped. As lines, tick writes nothing, and finish does not repeat "Ready to install".
  for (double ratio : {0.0, 0.001, 0.005, 0.5, 0.501, 1.0})
    shown.show(State::downloading(ratio), start);
  shown.note("Still waiting\r");
  shown.show(State::readyToInstall(), start);
  shown.tick();
  shown.finish("Ready to install");
  shown.end();
  EXPECT_EQ(written(),
            "Downloading                  0%\n"
            "Downloading                 50%\n"
            "Downloading                100%\n"
            "Still waiting\\r\n"
            "Ready to install\n");
}

TEST_F(ProgressDisplayTest, QuietSaysOnlyTheOutcome) {
  auto shown = display(ProgressOutput::quiet);
  shown.show(State::downloading(0.5), start);
  shown.note("Lumora Browser 2.0 (build 7)");
  shown.tick();
  shown.finish("Finished: the browser was installed");
  shown.end();
  // Quiet output drops progress, notes and ticks; only finish writes.
  EXPECT_EQ(written(), "Finished: the browser was installed\n");
}

}  // namespace
}  // namespace lumora::console
