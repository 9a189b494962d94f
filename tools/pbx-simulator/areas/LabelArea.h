#pragma once

#include "SimulatorArea.h"
#include "legacy.pb.h"

#include <QList>

namespace pbxsim {

// The PBX's label catalogue: answers a request for all labels with the whole list, in the order
// the labels were added, and counts the requests.
class LabelArea : public SimulatorArea
{
public:
    using Label = qv::proto::legacy::Label;

    QString name() const override { return QStringLiteral("label"); }
    QList<ClientMessage::MsgCase> cases() const override { return { ClientMessage::kFindAllLabels }; }
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override { m_requests = 0; }

    void setLabels(const QList<Label>& labels) { m_labels = labels; }
    int requests() const { return m_requests; }
    // The catalogue as an event, unasked (the PBX sends it when labels change).
    ServerMessage labelList() const;

private:
    QList<Label> m_labels;
    int m_requests = 0;
};

} // namespace pbxsim
