/*
 * The run() body is empty, so a started thread finishes at once.
 */
#include "dataDspThread.h"

dataDspThread::dataDspThread(QObject *parent)
    : QThread(parent)
{
}

void dataDspThread::run()
{
}
