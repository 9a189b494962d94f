#pragma once

namespace qv::cmd {
class CommandConverters;
}

namespace qv::proto::legacy {
class LabelList;
class SkillList;
} // namespace qv::proto::legacy

namespace qv::cmd::router {

class LabelList;
class SkillList;

// Appends the labels of a legacy label list, in wire order, after those the list holds.
void fillLabelList(LabelList& labels, const qv::proto::legacy::LabelList& wire);

// Appends the skills of a legacy skill list, in wire order.
void fillSkillList(SkillList& skills, const qv::proto::legacy::SkillList& wire);

// Registers the converter of the label catalogue (labelList) in the table of converters.
void registerConversions(CommandConverters& converters);

} // namespace qv::cmd::router
