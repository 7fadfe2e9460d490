#include "app/console/terminal_text.h"

#include <gtest/gtest.h>

#include "app/console/first_letter.h"

namespace lumora::console {
namespace {

TEST(TerminalTextTest, WidthsCountColumnsNotBytes) {
  struct Case {
    const char* text;
    int width;
  };
  const Case cases[] = {
      {"Downloading", 11},
      {"Herunterladen läuft", 19},
      {"Загрузка", 8},
      {"ダウンロード中", 14},  // wide characters take two columns
      {"下载中", 6},
      {"다운로드 중", 11},
      {"جارٍ التنزيل", 11},   // the kasra combines with the letter before it
      {"กำลังดาวน์โหลด", 12},  // Thai vowels above and below take no column
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(displayWidth(c.text), c.width) << c.text;
}

TEST(TerminalTextTest, TextIsCutBetweenCharactersAndPaddedToColumns) {
  EXPECT_EQ(fittedToWidth("Grüße", 3), "Grü");
  EXPECT_EQ(fittedToWidth("ダウンロード", 5), "ダウ");  // a wide character does not half fit
  EXPECT_EQ(fittedToWidth("abc", 10), "abc");
  EXPECT_EQ(paddedToWidth("下载", 6), "下载  ");
  EXPECT_EQ(paddedToWidth("Übertragung", 4), "Übertragung");
  // A broken sequence stands for itself and is kept whole.
  EXPECT_EQ(displayWidth("a\xC3"), 2);
  EXPECT_EQ(fittedToWidth("a\xC3", 2), "a\xC3");
}

TEST(FirstLetterTest, AnswersNameTheOnlyButtonStartingWithTheirLetterInEitherCase) {
  const std::vector<std::string> german = {"Abbrechen", "Überspringen", "Beenden"};
  const std::vector<std::string> russian = {"Прервать", "Закрыть и переустановить"};
  const std::vector<std::string> arabic = {"إلغاء", "إنهاء ومتابعة", "متابعة"};
  const std::vector<std::string> clash = {"Abort", "Again"};
  struct Case {
    const char* answer;
    const std::vector<std::string>* labels;
    std::optional<size_t> button;
  };
  const Case cases[] = {
      {"a", &german, 0},
      {"A", &german, 0},
      {"ü", &german, 1},
      {"Ü", &german, 1},
      {"b", &german, 2},
      {"п", &russian, 0},
      {"З", &russian, 1},
      {"م", &arabic, 2},
      {"إ", &arabic, std::nullopt},
      {"a", &clash, std::nullopt},  // two buttons start with it
      {"x", &german, std::nullopt},
      {"ab", &german, std::nullopt},
      {"", &german, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(buttonOfFirstLetter(c.answer, *c.labels), c.button) << c.answer;
  }
}

}  // namespace
}  // namespace lumora::console
