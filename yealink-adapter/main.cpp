#include "quveraClientYealinkAdapterApp.h"

#include <google/protobuf/stubs/common.h>

int main(int argc, char* argv[])
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    int result = 0;
    {
        quveraClientYealinkAdapterApp app(argc, argv);
        result = app.exec();
    }
    google::protobuf::ShutdownProtobufLibrary();
    return result;
}
