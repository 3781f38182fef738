#pragma once
// Printed documents written to a PDF by the headless planner: no display, no session chatter.

#include <QDateTime>
#include <QString>
#include <functional>

#include "printing/PrintSurface.h"

// The clock of the date stamps: SOURCE_DATE_EPOCH when set, so a batch can reproduce a file.
QDateTime PrintClock();

// Writes `document` to a PDF at `path`. Fonts and painting need the GUI library, never a
// display: the offscreen platform is used unless another is chosen. False with `error` set when
// no file was written.
bool WriteHeadlessPdf(const QString& path, const QString& title,
                      const std::function<void(mako68::PrintSurface&)>& document, QString* error);
