/*
 * Opens, fills, answers and closes one popup built with a title and a body label. The setters
 * return the popup, so calls are chained and end with OnOpen. The tests fix how often its lists
 * run and that added callbacks serve for one round.
 */
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "kit_fixture.h"
#include "ui/kit/rui_popup.h"

namespace KitTests {
namespace {

using Spindrel::UI::RUIPopup;
using Spindrel::UI::RUIPopupChild;
using Result = RUIPopupChild::CallbackResult;

// A label whose RUISetText type decides whether it receives the popup's title or its text.
json Text(const std::string& name, const std::string& type) {
    return Element(
        name, {{{"type", "Label"}, {"text", ""}}, {{"type", "RUISetText"}, {"textType", type}}});
}

class PopupTest : public KitTest {
protected:
    void SetUp() override {
        json background = Element("Panel-Background", json::array(),
                                  {Text("Title", "title"), Text("Body", "text")});
        json ask =
            Element("Ask", {{{"type", "RUIPopupChild"}, {"Id", "Ask"}, {"animationType", "popup"}}},
                    {background});
        Load(CanvasWith({Element("PopUps", {{{"type", "RUIPopup"}}}, {ask})}));
        Step();
        // Counting starts after the first step, so the counts cover what the test itself does.
        Count(Popup(), counts);
    }

    RUIPopupChild& Popup() { return *RUIPopup::Get("Ask"); }
    std::string LabelText(const std::string& name) {
        return At<engine::Label>("Canvas/PopUps/Ask/Panel-Background/" + name).text;
    }

    Counts counts;
};

TEST_F(PopupTest, StartsShutDownAndRegistered) {
    ASSERT_NE(RUIPopup::Get("Ask"), nullptr);
    EXPECT_EQ(Popup().transform().localScale.x, 0);
    EXPECT_EQ(RUIPopup::Get("Other"), nullptr);
}

TEST_F(PopupTest, BeginsTwiceEndsTwiceAndRunsAddedEndListenersOnce) {
    int added = 0;
    Popup().OnOpen().AddOnEndCallback([&added] { ++added; });
    Settle();
    // One opening runs the begin list twice, and one closing runs the end list twice; two full
    // rounds thus give 4 ends below.
    EXPECT_EQ(counts.begins, 2);
    Popup().Close();
    Settle();
    EXPECT_EQ(counts.ends, 2);
    EXPECT_EQ(added, 1);
    Popup().OnOpen();
    Settle();
    Popup().Close();
    Settle();
    EXPECT_EQ(counts.ends, 4);
    // The second closing no longer reaches the callback added before the first opening.
    EXPECT_EQ(added, 1);
}

TEST_F(PopupTest, FillsItsTitleAndText) {
    Popup().SetTitle("标题").SetText("正文").OnOpen();
    EXPECT_EQ(LabelText("Title"), "标题");
    EXPECT_EQ(LabelText("Body"), "正文");
}

TEST_F(PopupTest, AnAnswerGoesToEveryCallbackOnceAndCloses) {
    std::vector<Result> heard;
    Popup()
        .AddCallback([&heard](Result r) { heard.push_back(r); })
        .AddCallback([&heard](Result r) { heard.push_back(r); })
        .OnOpen();
    Settle();
    Popup().CallbackInvoke(Result::yes);
    Settle();
    EXPECT_EQ(heard, (std::vector<Result>{Result::yes, Result::yes}));
    // The answer alone has closed the popup, with no call to Close.
    EXPECT_EQ(counts.ends, 2);
    Popup().CallbackInvoke(Result::no);
    // The callbacks were dropped after the first answer, so a second one reaches nobody.
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace KitTests
