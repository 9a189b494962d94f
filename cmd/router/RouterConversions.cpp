/*
 * Converts legacy protobuf label and skill lists into command lists, element by element, and
 * registers the label conversion for server messages. Both fill functions append, so a list that
 * is to mirror the wire must be empty beforehand.
 */
#include "cmd/router/RouterConversions.h"

#include "cmd/core/CommandConverters.h"
#include "cmd/core/WireText.h"
#include "cmd/router/LabelList.h"
#include "cmd/router/SkillList.h"

namespace qv::cmd::router {

void fillLabelList(LabelList& labels, const qv::proto::legacy::LabelList& wire)
{
    // Counts the existing items too: with 2 held and 3 arriving, room for 5 is reserved.
    labels.items.reserve(labels.items.size() + wire.labels_size());
    for (const qv::proto::legacy::Label& wireLabel : wire.labels()) {
        Label label;
        label.setId(wireLabel.id());
        label.setDisplayName(QString::fromStdString(wireLabel.displayname()));
        // The type goes through WireText::word, while the other texts are decoded directly with
        // fromStdString.
        label.setType(WireText::word(wireLabel.type()));
        label.setValue(QString::fromStdString(wireLabel.value()));
        label.setVisible(wireLabel.visible());
        labels.items.append(std::move(label));
    }
}

void fillSkillList(SkillList& skills, const qv::proto::legacy::SkillList& wire)
{
    skills.items.reserve(skills.items.size() + wire.skills_size());
    for (const qv::proto::legacy::Skill& wireSkill : wire.skills()) {
        Skill skill;
        skill.setDisplayName(QString::fromStdString(wireSkill.displayname()));
        skill.setLevel(QString::fromStdString(wireSkill.level()));
        skill.setId(wireSkill.id());
        skill.setType(QString::fromStdString(wireSkill.type()));
        skill.setVisible(wireSkill.visible());
        skills.items.append(std::move(skill));
    }
}

void registerConversions(CommandConverters& converters)
{
    using qv::proto::message::ServerMessage;
    // Ties the message case to its accessor and fill function. fillSkillList is not registered
    // here and runs where it is called directly.
    converters.add<LabelList>(ServerMessage::kLabelList, &ServerMessage::labellist, &fillLabelList);
}

} // namespace qv::cmd::router
