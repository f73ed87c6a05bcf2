#include "resources/program_icon.h"

#include <QPixmap>
#include <QResource>
#include <QString>

// Q_INIT_RESOURCE names a function that rcc defines outside every namespace, so it
// must be used from outside ours.
static void RegisterPloxenQrc() {
    Q_INIT_RESOURCE(ploxen);
}

namespace ploxen {

void LoadProgramResources() {
    static const bool registered = [] {
        RegisterPloxenQrc();
        return true;
    }();
    static_cast<void>(registered);
}

QImage ProgramIconPixels(const ProgramIconImage& image) {
    LoadProgramResources();
    const QResource resource(QString(image.path));
    constexpr int kBytesPerPixel = 4;
    const qsizetype bytesPerLine = qsizetype{image.size} * kBytesPerPixel;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytesPerLine * image.size) {
        return {};
    }
    // The image only borrows the resource's bytes, which live as long as the program.
    return {resource.data(), image.size, image.size, bytesPerLine, QImage::Format_RGBA8888};
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const ProgramIconImage& image : kProgramIconImages) {
        icon.addPixmap(QPixmap::fromImage(ProgramIconPixels(image)));
    }
    return icon;
}

}  // namespace ploxen
