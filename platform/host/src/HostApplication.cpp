/*
 * Passes the arguments straight to QApplication and adds no behaviour.
 */
#include "HostApplication.h"

HostApplication::HostApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

#include "moc_HostApplication.cpp"
