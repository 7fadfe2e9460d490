/*
 * Checks the progress line against expected strings written out in full: rendering at many widths,
 * byte counts, colouring of the bar, and the plain lines built from pipeline states. The rendering
 * table runs each case both with and without colour. It compares the coloured output after
 * stripping its escape sequences, so colour cannot change any visible character. kDownload is the
 * one line with every detail set, and its cases show the details leaving in order as the width
 * shrinks.
 */
#include "app/console/progress_line.h"

#include <gtest/gtest.h>

namespace lumora::console {
namespace {

using std::chrono::seconds;

// What a terminal shows of a line: its text without the colour sequences.
std::string visible(std::string text) {
  // Removes each escape, from its ESC byte through the next 'm', which ends every colour sequence
  // the renderer writes.
  for (size_t at; (at = text.find('\x1b')) != std::string::npos;) {
    text.erase(at, text.find('m', at) - at + 1);
  }
  return text;
}

constexpr int64_t kMiB = 1024 * 1024;
// 12 MiB plus 300 KiB is about 12.29 MiB and shows as "12.3 MiB". 4.1 MiB per second, truncated to
// whole bytes, still shows as "4.1 MiB/s". Five seconds shows as "0:05".
const ProgressLine kDownload{.phase = "Downloading",
                             .fraction = 0.35,
                             .timeLeft = seconds(5),
                             .bytes = 12 * kMiB + 300 * 1024,
                             .totalBytes = 35 * kMiB,
                             .bytesPerSecond = 4.1 * kMiB};

// Several widths sit exactly on a threshold. At 56 an hour-long time left gets exactly the
// ten-column minimum bar (55 - 24 - 4 - 14 - 3), and at 42 so does a bare percentage (41 - 24 - 4
// - 3).
TEST(ProgressLineTest, RendersPhaseBarPercentAndTimeLeftWithinTheWidth) {
  struct Case {
    ProgressLine line;
    int width;
    std::string expected;
  } cases[] = {
      {{.phase = "Downloading", .fraction = 0.35, .timeLeft = seconds(65)},
       80,
       "Downloading             [############-------------------------]  35%  1:05 left"},
      // Wide terminals get no wider bar than 40.
      {{.phase = "Installing", .fraction = 0.5},
       200,
       "Installing              [####################--------------------]  50%"},
      // Hours, once the download is slow enough.
      {{.phase = "Downloading", .fraction = 0.1, .timeLeft = seconds(3725)},
       56,
       "Downloading             [#---------]  10%  1:02:05 left"},
      // Too narrow for a bar of ten: the bar goes first, then the time left, then the phase.
      {{.phase = "Downloading", .fraction = 0.35, .timeLeft = seconds(65)},
       50,
       "Downloading              35%  1:05 left"},
      {{.phase = "Downloading", .fraction = 0.35, .timeLeft = seconds(65)},
       30,
       "Downloading              35%"},
      {{.phase = "Waiting for attribution", .fraction = 0.5}, 12, "Waiting for"},
      // Fractions outside 0…1 show an empty or full bar.
      {{.phase = "Installing", .fraction = 1.5}, 42, "Installing              [##########] 100%"},
      {{.phase = "Installing", .fraction = -0.2}, 42, "Installing              [----------]   0%"},
      // The bytes and the rate while downloading; the rate goes before the bytes, they before
      // the time left.
      {kDownload, 120,
       "Downloading             [##############--------------------------]  35%  12.3 MiB of "
       "35.0 MiB  4.1 MiB/s  0:05 left"},
      {kDownload, 80, "Downloading              35%  12.3 MiB of 35.0 MiB  4.1 MiB/s  0:05 left"},
      {kDownload, 70, "Downloading              35%  12.3 MiB of 35.0 MiB  0:05 left"},
      {kDownload, 50, "Downloading              35%  0:05 left"},
      // Without a fraction, a spinner.
      {{.phase = "Ready to install", .spinnerFrame = 0}, 80, "Ready to install |"},
      {{.phase = "Ready to install", .spinnerFrame = 5}, 80, "Ready to install /"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    std::string plain = renderProgressLine(c.line, {.width = c.width, .color = false});
    EXPECT_EQ(plain, c.expected);
    // Bytes equal columns here because every expected line is ASCII, so this checks that the last
    // column stays free.
    EXPECT_LT(plain.size(), static_cast<size_t>(c.width)) << "the last column stays free";
    std::string colored = renderProgressLine(c.line, {.width = c.width, .color = true});
    // Fails if colour ever adds, removes or moves a visible character.
    EXPECT_EQ(visible(colored), plain) << "colour changes no visible character";
  }
}

// The edges of each unit: 1023 is still shown in bytes and 1024 is the first KiB. One byte below a
// MiB stays in KiB, even though it rounds to 1024.0.
TEST(ProgressLineTest, ByteCountsInTheirLargestWholeUnit) {
  EXPECT_EQ(byteCountText(0), "0 B");
  EXPECT_EQ(byteCountText(1023), "1023 B");
  EXPECT_EQ(byteCountText(1024), "1.0 KiB");
  EXPECT_EQ(byteCountText(kMiB - 1), "1024.0 KiB");
  EXPECT_EQ(byteCountText(35 * kMiB), "35.0 MiB");
  EXPECT_EQ(byteCountText(1280 * kMiB), "1.25 GiB");
}

// At width 42 the bar gets exactly ten columns, and half of them are filled. Only those five '#'
// are inside the colour sequence.
TEST(ProgressLineTest, ColoursOnlyTheFilledPartOfTheBar) {
  ProgressLine half{.phase = "Installing", .fraction = 0.5};
  EXPECT_EQ(renderProgressLine(half, {.width = 42, .color = true}),
            "Installing              [\x1b[32m#####\x1b[0m-----]  50%");
  ProgressLine none{.phase = "Installing", .fraction = 0.0};
  // A zero fraction fills nothing, so the coloured line contains no escape byte at all.
  EXPECT_EQ(renderProgressLine(none, {.width = 42, .color = true}).find('\x1b'), std::string::npos);
}

// Uses the default Localizer and expects it to give the English phases unchanged. 0.147 floors to
// 14%.
TEST(ProgressLineTest, PlainLinesAreTheStepsWithoutBarOrControlCharacters) {
  EXPECT_EQ(plainProgressLine(progressLineFor(WebInstallerState::downloading(0.147))),
            "Downloading                 14%");
  EXPECT_EQ(plainProgressLine(progressLineFor(WebInstallerState::unzippingMainZip(1.0))),
            "Unzipping package          100%");
  EXPECT_EQ(plainProgressLine(progressLineFor(WebInstallerState::readyToInstall())),
            "Ready to install");
  // One case for each working or waiting kind: the working kinds must carry a fraction and the
  // others must not.
  struct Case {
    WebInstallerState state;
    const char* phase;
    bool fraction;
  } cases[] = {
      {WebInstallerState::downloading(0.1), "Downloading", true},
      {WebInstallerState::waitingForTessera(0.1), "Waiting for attribution", true},
      {WebInstallerState::unzippingMainZip(0.1), "Unzipping package", true},
      {WebInstallerState::unarchivingBrowserVia7Z(0.1), "Extracting browser", true},
      {WebInstallerState::installing(0.1), "Installing", true},
      {WebInstallerState::notStarted(), "Not started", false},
      {WebInstallerState::readyToInstall(), "Ready to install", false},
  };
  for (const auto& c : cases) {
    auto line = progressLineFor(c.state);
    EXPECT_EQ(line.phase, c.phase);
    EXPECT_EQ(line.fraction.has_value(), c.fraction) << c.phase;
  }
}

}  // namespace
}  // namespace lumora::console
