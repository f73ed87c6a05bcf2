#include <QColorSpace>
#include <QGuiApplication>
#include <QTest>

#include "resources/program_icon.h"

namespace ploxen {

// The program shows the icon from raw pixels; they must be exactly the committed PNGs,
// which the desktop and the Windows icon use, so a redrawn icon cannot go half-updated.
class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    void rawPixelsMatchThePngOfEachSize() {
        for (const ProgramIconImage& image : kProgramIconImages) {
            const QImage shown = ProgramIconPixels(image);
            QVERIFY2(!shown.isNull(), qPrintable(QString(image.path)));
            const QString png = QStringLiteral(PLOXEN_ICON_DIR "/ploxen-%1.png").arg(image.size);
            QImage drawn = QImage(png).convertToFormat(QImage::Format_RGBA8888);
            // The PNGs declare sRGB; the raw pixels declare nothing. Compare pixels only.
            drawn.setColorSpace(QColorSpace());
            QCOMPARE(drawn.size(), QSize(image.size, image.size));
            QCOMPARE(shown, drawn);
        }
    }

    void theIconHoldsEverySize() {
        QCOMPARE(ProgramIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    }
};

}  // namespace ploxen

QTEST_MAIN(ploxen::ProgramIconTest)
#include "program_icon_test.moc"
