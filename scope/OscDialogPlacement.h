#pragma once

// Placement shared by the oscilloscope page's dialogs.

class QWidget;

// Moves widget so that its centre lies on the centre of the whole desktop
// (halves rounded toward zero); a null widget is left alone.
void vxOscCentreOnDesktop(QWidget *widget);
