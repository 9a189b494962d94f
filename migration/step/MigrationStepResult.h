#pragma once

namespace qv::migration {

// Outcome of one migration step, stored as such in the table "version".
enum MigrationStepResult {
    StepSuccess = 0, // the step did its work
    StepFailure = 1, // the step failed; the run stops and the step is due again
    StepNothingToDo = 2, // nothing to migrate; counts as done
};

} // namespace qv::migration
