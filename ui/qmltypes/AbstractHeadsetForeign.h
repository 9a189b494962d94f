#pragma once

#include "service/headset/AbstractHeadset.h"
#include "service/headset/JabraHeadset.h"
#include "service/headset/KuandoBusylight.h"
#include "service/headset/VendorApplicationHeadset.h"
#include "service/headset/YealinkHeadset.h"

#include <QtQml/qqml.h>

// service::headset::AbstractHeadset as AbstractHeadset in net.quvera.calls (its enabled
// states as AbstractHeadset.Auto and AbstractHeadset.Ignore), made by the headset service only.
struct AbstractHeadsetForeign
{
    Q_GADGET
    QML_FOREIGN(service::headset::AbstractHeadset)
    QML_NAMED_ELEMENT(AbstractHeadset)
    QML_UNCREATABLE("It's not possible to create AbstractHeadset instance from QML")
};

// The Busylight integration, with its ring sound settings.
struct KuandoBusylightForeign
{
    Q_GADGET
    QML_FOREIGN(service::headset::KuandoBusylight)
    QML_NAMED_ELEMENT(KuandoBusylight)
    QML_UNCREATABLE("It's not possible to create KuandoBusylight instance from QML")
};

// The Jabra integration (the headset controller's jabra, null where no Jabra library was found).
struct JabraHeadsetForeign
{
    Q_GADGET
    QML_FOREIGN(service::headset::JabraHeadset)
    QML_NAMED_ELEMENT(JabraHeadset)
    QML_UNCREATABLE("It's not possible to create JabraHeadset instance from QML")
};

// An integration that talks to its vendor's program (EPOS, Poly): whether the program answers.
struct VendorApplicationHeadsetForeign
{
    Q_GADGET
    QML_FOREIGN(service::headset::VendorApplicationHeadset)
    QML_NAMED_ELEMENT(VendorApplicationHeadset)
    QML_UNCREATABLE("It's not possible to create VendorApplicationHeadset instance from QML")
};

// The Yealink integration (the headset controller's yealink): its helper program's state and the
// headsets the helper reports.
struct YealinkHeadsetForeign
{
    Q_GADGET
    QML_FOREIGN(service::headset::YealinkHeadset)
    QML_NAMED_ELEMENT(YealinkHeadset)
    QML_UNCREATABLE("It's not possible to create YealinkHeadset instance from QML")
};
