#include "keycodes.h"

#include "board.h"

// Shift+comma arrives as "<" on common layouts, so both characters of
// each key map to the key's one code.
int WindowsKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Escape:
        return KeyEscape;
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return KeyComma;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return KeyPeriod;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Menu:
        return KeyApps;
    case Qt::Key_F10:
        return KeyF10;
    default:
        break;
    }
    // Letters and digits have the same codes in both worlds.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return qtKey;
    }
    return 0;
}

bool OpensMenu(int keyCode, Qt::KeyboardModifiers modifiers)
{
    return keyCode == KeyApps || (keyCode == KeyF10 && modifiers == Qt::ShiftModifier);
}
