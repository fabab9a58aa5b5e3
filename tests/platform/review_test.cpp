/*
 * Drives the recording review service through its request, tick and launch cycle. Ask files a
 * request whose callback writes into an Answer, Tick delivers that answer, and the test then
 * passes the delivered info to LaunchFlow and compares the counters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/recording_services.h"

namespace platform {
namespace {

struct Answer {
    // -1 stands for a request not answered yet, since a granted one reports 0.
    int error = -1;
    ReviewInfo info;
};

// Requests one flow and keeps what the store answers.
Answer* Ask(RecordingReview& review, std::vector<Answer>& answers) {
    // The callback keeps a pointer into the vector, so growing past the reserved four would leave
    // it dangling.
    answers.reserve(4);
    Answer* answer = &answers.emplace_back();
    review.RequestFlow([answer](int error, const ReviewInfo& info) {
        answer->error = error;
        answer->info = info;
    });
    return answer;
}

TEST(RecordingReviewTest, AnswersAtTheNextTickNotInsideTheRequest) {
    RecordingReview review;
    std::vector<Answer> answers;
    Answer* answer = Ask(review, answers);
    EXPECT_EQ(answer->error, -1);
    review.Tick();
    EXPECT_EQ(answer->error, 0);
    review.LaunchFlow(answer->info);
    EXPECT_EQ(review.RequestCount(), 1);
    EXPECT_EQ(review.LaunchCount(), 1);
}

TEST(RecordingReviewTest, AFailingStoreRefusesAndGrantsNothingToLaunch) {
    RecordingReview review;
    review.SetFailing(true);
    std::vector<Answer> answers;
    Answer* answer = Ask(review, answers);
    review.Tick();
    EXPECT_EQ(answer->error, RecordingReview::kRequestFailed);
    review.LaunchFlow(answer->info);
    EXPECT_EQ(review.LaunchCount(), 0);
}

TEST(RecordingReviewTest, OnlyAGrantedFlowLaunchesAndOnlyOnce) {
    RecordingReview review;
    std::vector<Answer> answers;
    Answer* answer = Ask(review, answers);
    // No answer has been delivered yet, so this id was not granted and must not count as a launch.
    review.LaunchFlow({answer->info.flowId + 7});
    review.Tick();
    review.LaunchFlow(answer->info);
    review.LaunchFlow(answer->info);
    EXPECT_EQ(review.LaunchCount(), 1);
}

}  // namespace
}  // namespace platform
