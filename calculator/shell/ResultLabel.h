#pragma once
// Labels that show computed numbers beside their captions.
class QLabel;

// Wide enough for the longest number text, and its width stays whatever it shows, so its group
// and the controls beside it keep their place. Its text can be selected with the mouse.
void MakeResultLabel(QLabel* label);
