#pragma once

// The plot calls of the oscilloscope pages in one place: the pages speak in
// terms of background colour, grids, date-time labels and fixed tick steps;
// this file turns them into QCustomPlot 2.1 calls and guards its gaps.

#include <qcustomplot.h>

namespace VxPlot {

// Background of the whole plot.
void setColor(QCustomPlot *plot, const QColor &colour);

// Axes moved by range dragging (nothing moves while dragging is off).
void setRangeDragAxes(QCustomPlot *plot, QCPAxis *horizontal, QCPAxis *vertical);

// Replot at the next turn of the event loop (several calls, one replot).
void replot(QCustomPlot *plot);
// Replot and repaint at once (tests, benchmarks, images).
void replotNow(QCustomPlot *plot);

// Grid lines of one axis.
void setGrid(QCPAxis *axis, bool shown);
void setSubGrid(QCPAxis *axis, bool shown);
void setGridPen(QCPAxis *axis, const QPen &pen);
void setSubGridPen(QCPAxis *axis, const QPen &pen);
bool gridShown(const QCPAxis *axis);

// Tick labels as date and time of seconds since 1970-01-01 in the given
// format; the tick step stays as it was (automatic or fixed).
void setDateTimeLabels(QCPAxis *axis, const QString &format);
bool hasDateTimeLabels(const QCPAxis *axis);

// Automatic tick step on or off. With it off the axis ticks at multiples of
// the step last given to setTickStep (1 until one is given).
void setAutoTickStep(QCPAxis *axis, bool automatic);
bool autoTickStep(const QCPAxis *axis);
// A step that is not finite or not above 0 is refused: the previous step
// stays and a warning is logged.
void setTickStep(QCPAxis *axis, double step);
double tickStep(const QCPAxis *axis);

// Axis range. A range of zero width is widened around its centre (by 1 s
// each way on a date-time axis, by 0.5 on any other) and a range with a
// bound that is not finite is refused; both are logged.
void setRange(QCPAxis *axis, double lower, double upper);

// Graph i, or null when there is none (no warning from the library).
QCPGraph *graphAt(QCustomPlot *plot, int index);

// A new layer above every existing one; false when the name is taken.
bool addLayerOnTop(QCustomPlot *plot, const QString &name);

} // namespace VxPlot
