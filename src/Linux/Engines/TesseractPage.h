#pragma once

#include <QImage>
#include <QList>

namespace quillory {

/// A piece of the screen made into what Tesseract was trained on: large dark print on white, with a margin.
struct TesseractPage {
    /// A binary PGM file.
    QByteArray file;
    /// Where the image lies on the page, a little taller than it where lines that touched were moved apart.
    QRect content;

    /// The image as it is, unless it is all one shade. If it has more than one background (buttons, a
    /// gradient, a photograph), also a page with them evened out, which however hollows very large letters.
    static QList<TesseractPage> candidates(const QImage& image);
};

} // namespace quillory
