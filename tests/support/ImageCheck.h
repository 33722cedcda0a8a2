#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace merovin {

// A rendered image under test. When the test fails while it is in scope, it writes the actual image
// and a diff beside the test's output (the working directory) and names both: against an expected
// image the diff shows each pixel's largest channel difference, brightened eightfold; otherwise it
// is the actual image faded, with a red ring about each pixel the test looked at.
class TImageCheck {
 public:
  explicit TImageCheck(QImage actual, std::string name = "view")
      : m_actual(std::move(actual)), m_name(std::move(name)), m_failuresBefore(Failures()) {}
  TImageCheck(const TImageCheck&) = delete;
  TImageCheck& operator=(const TImageCheck&) = delete;
  ~TImageCheck() {
    if (Failures() > m_failuresBefore)
      Save();
  }

  const QImage& Image() const { return m_actual; }

  QRgb Pixel(QPoint at) {
    m_looked.push_back(at);
    return m_actual.pixel(at);
  }
  QRgb Pixel(int x, int y) { return Pixel(QPoint(x, y)); }

  // Pixel for pixel the same.
  void ExpectSameAs(const QImage& expected) {
    m_expected = expected;
    EXPECT_TRUE(m_actual == expected) << "the images differ";
  }

 private:
  static int Failures() {
    const testing::TestResult& result =
        *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int i = 0; i < result.total_part_count(); ++i)
      failures += result.GetTestPartResult(i).failed() ? 1 : 0;
    return failures;
  }

  QImage Diff() const {
    if (m_expected) {
      QImage diff(m_actual.size(), QImage::Format_RGB32);
      diff.fill(Qt::red);  // where the expected image has no pixel
      for (int y = 0; y < std::min(diff.height(), m_expected->height()); ++y) {
        for (int x = 0; x < std::min(diff.width(), m_expected->width()); ++x) {
          const QRgb a = m_actual.pixel(x, y), b = m_expected->pixel(x, y);
          const int most = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                     std::abs(qBlue(a) - qBlue(b))});
          const int grey = std::min(255, 8 * most);
          diff.setPixel(x, y, qRgb(grey, grey, grey));
        }
      }
      return diff;
    }
    QImage diff = m_actual.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&diff);
    painter.fillRect(diff.rect(), QColor(255, 255, 255, 170));
    painter.setPen(QPen(Qt::red, 1));
    for (const QPoint at : m_looked)
      painter.drawEllipse(at, 4, 4);
    return diff;
  }

  void Save() const {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QString stem = QString("%1.%2-%3").arg(test.test_suite_name(), test.name(), m_name.c_str());
    // scripts/test runs the same tests on several drivers; each keeps its own images.
    const QString driver = qEnvironmentVariable("MEROVIN_TEST_DRIVER");
    if (!driver.isEmpty())
      stem += "-" + driver;
    stem.replace('/', '_');
    const QString actual = QDir::current().absoluteFilePath(stem + "-actual.png");
    const QString diff = QDir::current().absoluteFilePath(stem + "-diff.png");
    m_actual.save(actual);
    Diff().save(diff);
    ADD_FAILURE() << "images" << (driver.isEmpty() ? "" : " drawn by " + driver.toStdString())
                  << ": " << actual.toStdString() << ", " << diff.toStdString();
  }

  QImage m_actual;
  std::string m_name;
  int m_failuresBefore;
  std::vector<QPoint> m_looked;
  std::optional<QImage> m_expected;
};

}  // namespace merovin
