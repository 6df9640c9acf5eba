/*
 * Constructs the empty frame with no children or behaviour of its own.
 */
#include "testtoolbutton.h"

testtoolbutton::testtoolbutton(QWidget *parent)
    : QFrame(parent)
{
}
