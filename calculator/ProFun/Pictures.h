#pragma once
// Named pictures: SVG drawings carried in the program's resources (":/pictures/<name>.svg"),
// rendered sharp at the size each picture is drawn for, on the label's pixel ratio.
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// Size of a named picture ("PIC1".."PIC35"); an invalid size for other names.
QSize NamedPictureSize(const QString& name);

// Renders a picture at a size (the named size when size is invalid). Raises EResNotFound for a
// name the program does not carry. Renders are cached.
QPixmap RenderPicture(const QString& name, QSize size = {}, qreal devicePixelRatio = 1.0);

// Replaces the label's picture and records the name in its "picture" property.
void LoadPicture(QLabel* label, const QString& name, QSize size = {});

// Loads the 18 default band pictures into the labels prefix1..prefix18 found on the form.
void ResetBandImages(QWidget* form, const QString& prefix);
