#include <QCoreApplication>
#include <QTextStream>

#include "util/ClientVersion.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "quvera Client " << util::clientVersion() << Qt::endl;
    return 0;
}
