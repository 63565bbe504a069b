#pragma once
// Rendered pictures kept on disk (the user's cache folder), so that a later start shows a page
// without drawing its pictures again: the text in a drawing costs most of a page's first build.
// A stored picture is found by everything its pixels depend on: the drawing's own bytes, the size
// in pixels, this way of storing and drawing, and the Qt version. A file that is missing, cut
// short or of another size counts as no file; a store that cannot be written only means drawing
// again next time.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Where the picture drawn from these SVG bytes at that many pixels is stored; empty when the
// system gives no cache folder.
QString StoredPicturePath(const QByteArray& svg, QSize pixels);

// The stored pixels (premultiplied ARGB) of a picture of that many pixels at a path
// StoredPicturePath gave, or a null image.
QImage StoredPicture(const QString& path, QSize pixels);

// Stores the pixels at such a path, replacing the file whole.
void StorePicture(const QString& path, const QImage& image);
