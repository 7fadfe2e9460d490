// The views' tests run inside one QApplication on Qt's offscreen platform, in English.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <cstdlib>

#include "app/ui/localization.h"
#include "app/ui/named_assets.h"
#include "platform/log/logger.h"

int main(int argc, char** argv) {
  lumora::setStandardErrorLogging(
      lumora::standardErrorLoggingWanted(std::getenv(lumora::kStandardErrorLogVariable)));
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  lumora::ui::loadUiResources();
  lumora::ui::installTranslations(QLocale(QLocale::English));
  return RUN_ALL_TESTS();
}
