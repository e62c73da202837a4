#pragma once

#include <QImage>

namespace quillory {

/// A piece of the screen made into what Tesseract was trained on: large dark print on white, with a margin.
struct TesseractPage {
    /// A binary PGM file. Empty if the image is all one shade.
    QByteArray file;
    /// Where the image lies on the page.
    QRect content;

    static TesseractPage from(const QImage& image);
};

} // namespace quillory
