/*
 * Gives the feedback form's opening and submitting steps their NOT_BUILT definitions.
 */
#include "menus/screens/feedback_form.h"

namespace gorvanth {

void FeedbackForm::JustOpened() NOT_BUILT()

void FeedbackForm::SubmitFeedback() NOT_BUILT()

}  // namespace gorvanth
