// The Moon phase pictures drawn at build time: real icon files that Qt reads, each showing its phase.
// With KW_MOON_SHEET=FILE.png set, the test also writes the eight pictures side by side to FILE.png.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

#include <array>

namespace {

QImage Picture(int number) {
    QImageReader reader(QStringLiteral("moon0%1.ico").arg(number));
    return reader.read();
}

// Share of lit pixels (bright, opaque) among the opaque pixels of one half (-1 left, +1 right, 0 all).
double LitShare(const QImage& image, int side) {
    int opaque = 0;
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (side < 0 && x >= image.width() / 2) continue;
            if (side > 0 && x < image.width() / 2) continue;
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 250) continue;
            ++opaque;
            if (c.lightness() > 128) ++lit;
        }
    }
    return opaque == 0 ? 0 : double(lit) / opaque;
}

TEST(MoonPictures, AreIconFilesWithTwoSizesAndATransparentCorner) {
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("ico"));
    for (int n = 1; n <= 8; ++n) {
        QImageReader reader(QStringLiteral("moon0%1.ico").arg(n));
        ASSERT_EQ(reader.format(), "ico") << n;
        EXPECT_EQ(reader.imageCount(), 2) << n;
        const QImage first = reader.read();
        ASSERT_FALSE(first.isNull()) << n << " " << reader.errorString().toStdString();
        EXPECT_EQ(first.size(), QSize(32, 32)) << n;
        EXPECT_EQ(first.pixelColor(0, 0).alpha(), 0) << n;       // outside the disc
        EXPECT_EQ(first.pixelColor(16, 16).alpha(), 255) << n;   // the disc
        ASSERT_TRUE(reader.jumpToNextImage());
        EXPECT_EQ(reader.read().size(), QSize(64, 64)) << n;
    }
}

TEST(MoonPictures, ShowThePhasesLitOnTheRightWhileWaxing) {
    const struct {
        double left, right;  // expected lit share of each half, +-0.12
    } phases[] = {
        {0, 0},       // new
        {0, 0.29},    // waxing crescent
        {0, 1},       // first quarter
        {0.71, 1},    // waxing gibbous
        {1, 1},       // full
        {1, 0.71},    // waning gibbous
        {1, 0},       // last quarter
        {0.29, 0},    // waning crescent
    };
    for (int n = 1; n <= 8; ++n) {
        const QImage image = Picture(n).convertToFormat(QImage::Format_ARGB32);
        EXPECT_NEAR(LitShare(image, -1), phases[n - 1].left, 0.12) << "moon0" << n;
        EXPECT_NEAR(LitShare(image, +1), phases[n - 1].right, 0.12) << "moon0" << n;
    }
    const QByteArray sheet = qgetenv("KW_MOON_SHEET");
    if (sheet.isEmpty()) return;
    QImage out(8 * 72, 72, QImage::Format_ARGB32);
    out.fill(QColor(0, 255, 255));
    QPainter painter(&out);
    for (int n = 1; n <= 8; ++n) {
        QImageReader reader(QStringLiteral("moon0%1.ico").arg(n));
        reader.jumpToImage(1);
        painter.drawImage((n - 1) * 72 + 4, 4, reader.read());
    }
    painter.end();
    out.save(QString::fromLocal8Bit(sheet));
}

}  // namespace
