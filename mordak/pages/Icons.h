// The program's icons (137 program, 139 warning, 140 about box), drawn from
// SVG resources at the size they are shown.
#pragma once

#include <QIcon>
#include <QPixmap>

QPixmap IconPixmap(int id, const QSize& size, qreal devicePixelRatio = 1.0);
QIcon ProgramIcon();

// Makes the program's resources (icons, help pages) available; idempotent.
void InitResources();
