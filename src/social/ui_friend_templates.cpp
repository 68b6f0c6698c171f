// The layouts of the friend, chat and invitation windows of friends and chat, one template for each under
// "UI/Theme1/", and the templates of their rows. The windows find their parts through the references set here.
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "social/social_extensions.h"
#include "social/ui_chat.h"
#include "social/ui_common_windows.h"
#include "social/ui_friend_add.h"
#include "social/ui_friend_list.h"
#include "social/ui_helpers.h"
#include "social/ui_my_info.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

// Each template pairs a path with a function that receives a root node, adds the component to it,
// builds the widgets and stores references to them in the component's fields. Row templates stand
// above the windows that use them, because a window keeps only a pointer to its row template and
// its rows are built later. Small helpers make the parts that recur, such as badges, avatars and
// close buttons. Many captions are created empty and their labels handed to the component, which
// can then set the text. Offsets count from the named edge or corner, with y upwards, so a
// negative y below Align::Top moves a part down.
constexpr Vec2 kFriendListSize{1120, 960};
constexpr Vec2 kFriendRowSize{1040, 112};
constexpr Vec2 kAvatarSize{84, 84};
constexpr Vec2 kSmallButton{150, 60};
constexpr Vec2 kBadgeSize{44, 36};
constexpr Vec2 kPopupWindowSize{760, 560};
constexpr Vec2 kChatSize{1600, 940};
// The column and the talk share the chat window's width of 1600: 20 margin, 440 for the list (this
// width plus 20), 16 gap, 1100 talk and 24 margin. Widening either one eats the gap first.
constexpr float kPartnerColumnWidth = 420;
constexpr Vec2 kTalkSize{1100, 820};
// With the ring of 5 on both sides an entry takes 410, which still fits the 440 of the partners'
// list.
constexpr Vec2 kPartnerSize{400, 108};
constexpr Vec2 kSelectedRing{5, 5};
constexpr float kMessageWidth = 1120;
constexpr Vec2 kAcceptSize{760, 270};
/// The invitation slides down from the top of the screen and rests a little lower than the window's own slide takes it,
/// so that on the title it stands in the room between the logo and the menu, touching neither.
constexpr float kAcceptBelowTop = 24;

// Finds the label by its child name "Text", so it works only on widgets made as buttons. A button
// created with an empty caption has that label too.
Ref<Label> captionOf(const Widget& button) {
    return button["Text"].get<Label>();
}

/// A label for what players wrote themselves (names, ids, messages): shown as typed, so that no tag in it can
/// colour, hide or resize the window's text.
Ref<Label> asTyped(Ref<Label> label) {
    // Changes the label in place and hands back the same reference, so the call can wrap a whole
    // builder chain or, as in messageCell, stand alone for its effect.
    label->richText = false;
    return label;
}

/// A red badge with a count, at the top right of its parent.
Widget badge(const Widget& parent, std::string name) {
    // The positive offset pushes the badge 8 beyond the parent's corner, so it covers less of the
    // caption. A caller may call at again to move it, as kPartner does.
    return parent.image(std::move(name), nullptr, kBadgeSize).color(theme::kBad).at(Align::TopRight, {8, 8}).passive();
}

// The loader sits on the picture's own node, so a caller that wants another place gets the node
// back through loader->node().
Ref<gorvanth::AvatarLoader> avatar(const Widget& parent, Vec2 size = kAvatarSize) {
    const Widget picture = parent.image("Avatar", nullptr, size);
    return picture.add<gorvanth::AvatarLoader>();
}

/// A blocker with a turning mark, over its parent.
Ref<UIWaitingMask> waitingMask(const Widget& parent) {
    // Callers build the mask after the parent's other parts, so that it lies over them.
    const Widget mask = parent.backdrop("WaitingMask");
    const Ref<UIWaitingMask> waiting = mask.add<UIWaitingMask>();
    waiting->m_IconTrans = mask.image("Icon", nullptr, {72, 72}).color(theme::kAccent).node();
    return waiting;
}

Ref<UIButtonFold> foldButton(const Widget& parent) {
    const Widget button = parent.button("BtnFold", "").size({60, 60});
    const Ref<UIButtonFold> fold = button.add<UIButtonFold>();
    fold->Btn = button;
    // Both signs fill the same button, so only one may show at a time. The component gets their
    // nodes rather than labels, because it switches them and does not change their text.
    fold->StateFold = button.label("StateFold", "+").align(Align::Center).fill().node();
    fold->StateUnfold = button.label("StateUnfold", "-").align(Align::Center).fill().node();
    return fold;
}

Widget windowPanel(Ref<Node> root, Vec2 size, bool dim = true) {
    // The backdrop comes before the panel and is its sibling, so it lies behind the panel and the
    // panel's parts are not its children.
    if (dim) {
        Widget(root).backdrop("Mask");
    }
    return Widget(root).panel("Panel", size, FrameStyle::Window);
}

Ref<Button> closeButton(const Widget& panel) {
    return panel.button("BtnClose", "X").size({60, 60}).at(Align::TopRight, {-16, -16});
}

// Friend list

const Template kFriendRow("UI/Theme1/Cells/UIFriendListItem", [](Ref<Node> root) {
    // The common base of both lists' rows. It builds every button, some in the same place, and
    // relies on the templates below and on the row's own code to switch off those that do not
    // apply.
    const Widget row = Widget(root).size(kFriendRowSize).frame(FrameStyle::Panel);
    const Ref<UIFriendListItem> item = root->add<UIFriendListItem>();
    item->AvatarLoader = avatar(row);
    // The picture spans 16 to 100 from the left, and the name starts at 120.
    Widget(item->AvatarLoader->node()).at(Align::Left, {16, 0});
    item->TextName = asTyped(row.label("TextName").width(320).height(44).at(Align::TopLeft, {120, -12}).noWrap());
    item->ImgState = row.image("ImgState", nullptr, {18, 18}).at(Align::BottomLeft, {122, 24});
    // A friend in a game shows the room text of their own profile.
    item->TextState = asTyped(row.label("TextState").dim().width(280).height(36).at(Align::BottomLeft, {150, 16}));
    // In a row 1040 wide this button spans 520 to 670, clear of the name, which ends at 440.
    const Widget send = row.button("BtnSend", "").size(kSmallButton).at(Align::Right, {-370, 0});
    item->BtnSend = send;
    item->TextBtnSend = captionOf(send);
    // The badge is a child of the send button and the count a child of the badge, so hiding either
    // parent hides the count as well.
    item->Red = badge(send, "Red").node();
    item->TextMessageCount = Widget(item->Red).label("TextMessageCount").align(Align::Center).fill().fontSize(20);
    const Widget invite = row.button("BtnInvite", "").accent().size(kSmallButton).at(Align::Right, {-200, 0});
    item->BtnInvite = invite;
    item->TextBtnInvite = captionOf(invite);
    // Stands exactly where the invite button stands, from 690 to 840, so a row may show only one
    // of the two at a time.
    item->BtnJoin = row.button("BtnJoin", Extensions::ToLocalize("#B_JOIN"))
                        .accent()
                        .size(kSmallButton)
                        .at(Align::Right, {-200, 0});
    item->BtnMenu = row.button("BtnMenu", "...").size({80, 60}).at(Align::Right, {-96, 0});
    // An empty node that only marks where the menu opens. It lies 30 below the row's middle, level
    // with the lower edge of the menu button, which is 60 high.
    item->PopupPoint = row.group("PopupPoint").size({1, 1}).at(Align::Right, {-60, -30}).node();
    // Spans 866 to 1016 and so covers the menu button, which spans 864 to 944. The two cannot be
    // shown together, and each list's template switches one of them off.
    const Widget remove = row.button("BtnDelete", "").size(kSmallButton).at(Align::Right, {-24, 0});
    item->BtnDelete = remove;
    item->TextBtnDelete = captionOf(remove);
});

/// The black list's rows show only the delete button; the friend list's show all but it.
const Template kFriendRowInBlackList("UI/Theme1/Cells/UIFriendBlackItem", [](Ref<Node> root) {
    // The common row has to be built first: the component and its button references exist only
    // after that.
    kFriendRow.buildInto(root);
    const Ref<UIFriendListItem> item = root->get<UIFriendListItem>();
    for (const Ref<Button>& button : {item->BtnSend, item->BtnMenu}) {
        button->node()->setActive(false);
    }
});

const Template kFriendRowInFriends("UI/Theme1/Cells/UIFriendRowItem", [](Ref<Node> root) {
    kFriendRow.buildInto(root);
    // Removing a friend goes through the menu here, whose button needs the place that the delete
    // button would cover.
    root->get<UIFriendListItem>()->BtnDelete->node()->setActive(false);
});

const Template kMenuEntry("UI/Theme1/Cells/UIFriendMenuPopUpItem", [](Ref<Node> root) {
    const Widget entry = Widget(root).size({240, 64});
    const Ref<UIFriendMenuPopUpItem> item = root->add<UIFriendMenuPopUpItem>();
    const Widget button = entry.button("Button", "").fill();
    item->Button = button;
    captionOf(button)->text.clear();
    item->ImgIcon = button.image("ImgIcon", nullptr, {36, 36}).color(theme::kBad).at(Align::Left, {16, 0}).passive();
    // The icon spans 16 to 52 and the name starts at 64, so the name has a label of its own and
    // the button's centred caption stays empty.
    item->TextName = button.label("TextName").width(160).height(40).at(Align::Left, {64, 0});
});

void buildMyInfo(const Widget& panel, Ref<UIFriendListWindow> window) {
    // The window's height is stacked from the top: this card spans 90 to 230, the tools 244 to
    // 316, and the lists start at 356 and end 24 above the bottom. A taller card has to push the
    // tools down with it.
    const Widget card = panel.panel("UIMyInfo", {1040, 140}, FrameStyle::Well).at(Align::Top, {0, -90});
    const Ref<UIMyInfo> info = card.add<UIMyInfo>();
    const Widget picture = card.button("BtnAvatar", "").size({112, 112}).at(Align::Left, {16, 0});
    info->BtnAvatar = picture;
    // The picture is a child of the button, so a click on the avatar counts as a click on the
    // button. At 96 inside 112 it leaves a rim of 8 when centred.
    info->AvatarLoader = avatar(picture, {96, 96});
    info->TextName = asTyped(card.heading("TextName").width(420).height(52).at(Align::TopLeft, {150, -18}).noWrap());
    info->TextUID = card.label("TextUID").dim().width(300).height(40).at(Align::BottomLeft, {150, 18}).noWrap();
    info->BtnCopy = card.button("BtnCopy", "ID").size({100, 56}).at(Align::BottomLeft, {460, 14});
    info->BtnRename = card.button("BtnRename", "").size({200, 60}).at(Align::Right, {-24, 0});
    // The text is set here because the component receives only the button, not its label.
    captionOf(card["BtnRename"])->text = fixedText("SocialRename");
    window->UIMyInfo = info;
}

const Template kFriendListWindow("UI/Theme1/UIFriendListWindow", [](Ref<Node> root) {
    const Ref<UIFriendListWindow> window = root->add<UIFriendListWindow>();
    const Widget panel = windowPanel(root, kFriendListSize);
    panel.heading("Title", fixedText("SocialFriendsTitle")).at(Align::Top, {0, -28}).width(400).align(Align::Center);
    window->BtnClose = closeButton(panel);
    buildMyInfo(panel, window);

    const Widget tools = panel.group("Tools").size({1040, 72}).at(Align::Top, {0, -244});
    window->SearchInput = tools.inputField("SearchInput").size({520, 64}).at(Align::Left);
    // From the left, the search field spans 0 to 520, this button 550 to 700, the requests 720 to
    // 870 and the add button 890 to 1040, which uses up the group's width.
    const Widget message =
        tools.button("BtnMessage", fixedText("SocialChats")).size({150, 64}).at(Align::Right, {-340, 0});
    window->BtnMessage = message;
    // The badge's node and its label are stored separately, so the window can hide the whole badge
    // and not just empty its text.
    window->UnreadMessageRedGo = badge(message, "UnreadMessageRedGo").node();
    window->TextTotalMessageCount =
        Widget(window->UnreadMessageRedGo).label("Count").align(Align::Center).fill().fontSize(20);
    const Widget request =
        tools.button("BtnRequest", fixedText("SocialRequests")).size({150, 64}).at(Align::Right, {-170, 0});
    window->BtnRequest = request;
    window->RequestRed = badge(request, "RequestRed").node();
    window->TextRequestRed = Widget(window->RequestRed).label("Count").align(Align::Center).fill().fontSize(20);
    window->BtnAdd = tools.button("BtnAdd", "+").accent().size({150, 64}).at(Align::Right);

    const Widget scroll = panel.scrollView("Lists", {1060, 580}).at(Align::Bottom, {0, 24});
    const Widget content = scroll.content();
    // The content stacks its children in the order they are made, so each header has to be built
    // just before its container. The headers stand outside the containers, so folding a list away
    // can leave its fold button and title in view.
    const Widget header1 = content.group("Header1").height(64);
    window->BtnFoldMyFriends = foldButton(header1);
    Widget(window->BtnFoldMyFriends->node()).at(Align::Left);
    window->TextListTitle1 = header1.label("TextListTitle1").width(600).height(48).at(Align::Left, {76, 0});
    // Stays empty here; the window fills it with one row for each user shown.
    window->MyFriendContainer = content.column("MyFriendContainer", 8).node();
    const Widget header2 = content.group("Header2").height(64);
    window->BtnFoldBlackList = foldButton(header2);
    Widget(window->BtnFoldBlackList->node()).at(Align::Left);
    window->TextListTitle2 = header2.label("TextListTitle2").width(600).height(48).at(Align::Left, {76, 0});
    window->BlackContianer = content.column("BlackContianer", 8).node();
    // The templates are constants at file scope, so these pointers stay valid for as long as the
    // program runs.
    window->UIFriendListItem = &kFriendRowInFriends;
    window->UIFriendBlackListItem = &kFriendRowInBlackList;

    // One menu serves all rows. It hangs on the root and comes after the panel, so it lies over
    // the lists and the scroll view does not cut it off.
    const Widget popUp = Widget(root).group("UIFriendMenuPopUp");
    const Ref<UIFriendMenuPopUp> menu = popUp.add<UIFriendMenuPopUp>();
    // Fills the root with a nearly invisible button, so that a click anywhere beside the menu
    // lands on it and not on the rows beneath. The container is made after it and therefore takes
    // its own clicks.
    menu->BtnMask = popUp.button("BtnMask", "").fill().frame(FrameStyle::None).color(Color{0, 0, 0, 0.01F});
    menu->Container = popUp.panel("Container", {260, 90}).node();
    Widget(menu->Container).column("Entries", 4).padding(12);
    menu->PopUpItem = &kMenuEntry;
    // The sprites are looked up when the window is built, not when the template object is
    // constructed at program start. The name stays a key here, unlike the caption of BtnJoin,
    // which is localised as its row is built.
    menu->MenuConfigs = {
        {.MenuType = FriendMenuType::DELETE, .Icon = Sprites::get("FriendMenu", "Delete"), .MenuNameKey = "#B_DELETE"},
        {.MenuType = FriendMenuType::BLACK, .Icon = Sprites::get("FriendMenu", "Black"), .MenuNameKey = "#B_BLACK"}};
    window->UIFriendMenuPopUp = menu;
    // Made last and on the root, so that it covers the panel and the menu alike.
    window->WaitingMask = waitingMask(Widget(root));
});

const Template kRename("UI/Theme1/UIRenameWindow", [](Ref<Node> root) {
    const Ref<UIRenameWindow> window = root->add<UIRenameWindow>();
    const Widget panel = windowPanel(root, kPopupWindowSize);
    window->TextTitle = panel.heading("TextTitle").align(Align::Center).width(600).at(Align::Top, {0, -40});
    window->BtnClose = closeButton(panel);
    window->InputField = panel.inputField("InputField").size({560, 72}).at(Align::Center, {0, 60});
    // Of the window's 560, the input spans 184 to 256 from the top, this text 280 to 360 and the
    // button 440 to 520, so a longer description has little room to grow.
    window->TextDesc =
        panel.label("TextDesc").dim().align(Align::Center).width(600).height(80).at(Align::Center, {-0, -40});
    const Widget confirm = panel.button("BtnConfirm", "").accent().size({300, 80}).at(Align::Bottom, {0, 40});
    window->BtnConfirm = confirm;
    window->TextBtnConfirm = captionOf(confirm);
});

const Template kAvatarItem("UI/Theme1/Cells/UISelectAvatarItem", [](Ref<Node> root) {
    const Widget cell = Widget(root).size({140, 140});
    const Ref<UISelectAvatarItem> item = root->add<UISelectAvatarItem>();
    // Made before the button, so it lies behind it. The button is 16 smaller, which leaves a rim
    // of 8 on each side to mark the chosen avatar.
    item->SelectBg = cell.image("SelectBg", nullptr, {140, 140}).color(theme::kAccent).passive().node();
    const Widget button = cell.button("BtnSelect", "").size({124, 124});
    item->BtnSelect = button;
    item->AvatarLoader = avatar(button, {108, 108});
});

const Template kSelectAvatar("UI/Theme1/UISelectAvatarWindow", [](Ref<Node> root) {
    const Ref<UISelectAvatarWindow> window = root->add<UISelectAvatarWindow>();
    const Widget panel = windowPanel(root, {760, 560});
    window->TextTitle = panel.heading("TextTitle").align(Align::Center).width(600).at(Align::Top, {0, -40});
    window->BtnClose = closeButton(panel);
    // Four columns of 140 with gaps of 16 take 608 of the 620, and two rows take 296 of the 300.
    // That makes room for eight avatars; a ninth would start a third row and need a height of 452.
    window->ListContainer =
        panel.grid("ListContainer", {140, 140}, 4, 16).size({620, 300}).at(Align::Center, {0, 10}).node();
    window->SelectAvatarItem = &kAvatarItem;
    const Widget confirm = panel.button("BtnConfirm", "").accent().size({300, 80}).at(Align::Bottom, {0, 36});
    window->BtnConfirm = confirm;
    window->TextBtnConfirm = captionOf(confirm);
});

// Adding friends and answering requests

const Template kAddById("UI/Theme1/UIFriendAddUserByInputWindow", [](Ref<Node> root) {
    const Ref<UIFriendAddUserByInputWindow> window = root->add<UIFriendAddUserByInputWindow>();
    const Widget panel = windowPanel(root, {760, 420});
    window->TextTitle = panel.heading("TextTitle").align(Align::Center).width(600).at(Align::Top, {0, -40});
    window->BtnClose = closeButton(panel);
    window->UserIdInput = panel.inputField("UserIdInput").size({560, 72}).at(Align::Center, {0, 10});
    const Widget add = panel.button("BtnAdd", "").accent().size({300, 80}).at(Align::Bottom, {0, 36});
    window->BtnAdd = add;
    // The component needs the label besides the button, as the caption is empty until it sets one.
    window->TextBtnAdd = captionOf(add);
});

// The parts come back through references to the item's own fields, so two unrelated item types can
// share one layout. The id is shown as typed, just like the name.
void personRow(const Widget& row, Ref<gorvanth::AvatarLoader>& loader, Ref<Label>& name, Ref<Label>& id) {
    loader = avatar(row);
    Widget(loader->node()).at(Align::Left, {16, 0});
    name = asTyped(row.label("TextName").width(320).height(44).at(Align::TopLeft, {120, -12}).noWrap());
    id = asTyped(row.label("TextID").dim().width(320).height(36).at(Align::BottomLeft, {120, 16}).noWrap());
}

const Template kAddItem("UI/Theme1/Cells/UIFriendAddItem", [](Ref<Node> root) {
    const Widget row = Widget(root).size({820, 112}).frame(FrameStyle::Panel);
    const Ref<UIFriendAddItem> item = root->add<UIFriendAddItem>();
    personRow(row, item->AvatarLoader, item->TextName, item->TextID);
    // Spans 646 to 796 of the 820, well clear of the name and the id, which end at 440.
    item->BtnAdd = row.button("BtnAdd", "+").accent().size(kSmallButton).at(Align::Right, {-24, 0});
});

const Template kAddBySearch("UI/Theme1/UIFriendAddWindow", [](Ref<Node> root) {
    const Ref<UIFriendAddWindow> window = root->add<UIFriendAddWindow>();
    const Widget panel = windowPanel(root, {900, 820});
    window->TextTitle = panel.heading("TextTitle").align(Align::Center).width(600).at(Align::Top, {0, -40});
    window->BtnClose = closeButton(panel);
    // Offsets at the top count from the panel's middle: at 450 - 110 the field spans 40 to 640,
    // and the button spans 660 to 860, leaving 40 on both sides.
    window->SearchInput = panel.inputField("SearchInput").size({600, 68}).at(Align::Top, {-110, -120});
    const Widget search = panel.button("BtnSearch", "").accent().size({200, 68}).at(Align::Top, {310, -120});
    window->BtnSearch = search;
    window->TextBtnSearch = captionOf(search);
    // Stores the content node and not the scroll view itself, since only children of the content
    // scroll with it.
    window->ListContainer = panel.scrollView("List", {840, 580}).at(Align::Bottom, {0, 24}).content().node();
    window->FriendAddItem = &kAddItem;
});

const Template kRequestItem("UI/Theme1/Cells/UIFriendRequestItem", [](Ref<Node> root) {
    const Widget row = Widget(root).size({820, 112}).frame(FrameStyle::Panel);
    const Ref<UIFriendRequestItem> item = root->add<UIFriendRequestItem>();
    personRow(row, item->AvatarLoader, item->TextName, item->TextID);
    // Spans 580 to 680, with the accept button from 696 to 796, so 16 stay between two opposite
    // answers.
    item->BtnReject = row.button("BtnReject", "X").size({100, 60}).at(Align::Right, {-140, 0});
    item->BtnAccept = row.button("BtnAccept", "OK").accent().size({100, 60}).at(Align::Right, {-24, 0});
});

const Template kRequests("UI/Theme1/UIFriendRequestWindow", [](Ref<Node> root) {
    const Ref<UIFriendRequestWindow> window = root->add<UIFriendRequestWindow>();
    const Widget panel = windowPanel(root, {900, 820});
    window->TextTitle = panel.heading("TextTitle").align(Align::Center).width(600).at(Align::Top, {0, -40});
    window->BtnClose = closeButton(panel);
    // Hung from the top, unlike the search window's list, to leave room for the buttons: it ends
    // at 670 and they start at 704.
    window->ListContainer = panel.scrollView("List", {840, 560}).at(Align::Top, {0, -110}).content().node();
    window->FriendRequestItem = &kRequestItem;
    // Lies over the middle of the list, so it would cover rows if it were shown while there are
    // any.
    window->TextTips = panel.label("TextTips").dim().align(Align::Center).width(600).height(60).at(Align::Center);
    // Offsets of 170 to either side of the middle, with a width of 300 each, leave 40 between the
    // two buttons.
    const Widget reject = panel.button("BtnAllReject", "").size({300, 80}).at(Align::Bottom, {-170, 36});
    window->BtnAllReject = reject;
    window->TextBtnAllReject = captionOf(reject);
    const Widget accept = panel.button("BtnAllAccept", "").accent().size({300, 80}).at(Align::Bottom, {170, 36});
    window->BtnAllAccept = accept;
    window->TextBtnAllAccept = captionOf(accept);
});

// Chat

const Template kPartner("UI/Theme1/Cells/UIChatTargetItem", [](Ref<Node> root) {
    const Widget entry = Widget(root).size(kPartnerSize);
    const Ref<UIChatTargetItem> item = root->add<UIChatTargetItem>();
    // The chosen partner is ringed in the accent colour, round the entry's own frame.
    item->SelectBg =
        entry.image("SelectBg", nullptr, kPartnerSize + kSelectedRing * 2.0F).color(theme::kAccent).passive().node();
    // Comes after the ring and covers all of it but the 5 that stick out on each side.
    const Widget select = entry.button("BtnSelect", "").fill().frame(FrameStyle::Panel);
    item->BtnSelect = select;
    item->AvatarLoader = avatar(select, {76, 76});
    Widget(item->AvatarLoader->node()).at(Align::Left, {14, 0});
    item->TextName = asTyped(select.label("TextName").width(220).height(40).at(Align::TopLeft, {104, -14}).noWrap());
    item->ImgState = select.image("ImgState", nullptr, {16, 16}).at(Align::BottomLeft, {106, 24});
    item->TextState = asTyped(select.label("TextState").dim().width(200).height(34).at(Align::BottomLeft, {130, 16}));
    // The second call to at replaces the corner that badge chose, because the close button stands
    // there.
    item->Red = badge(select, "Red").at(Align::Right, {-70, 0}).node();
    item->TextRed = Widget(item->Red).label("TextRed").align(Align::Center).fill().fontSize(20);
    // A later sibling of the select button, not its child, so it lies on top and its click does
    // not also select the partner.
    item->BtnClose = entry.button("BtnClose", "X").size({48, 48}).at(Align::TopRight, {-6, -6});
});

/// A message: the picture on the speaker's side, the name above a bubble that fits the text.
void messageCell(Ref<Node> root, bool mine, Ref<gorvanth::AvatarLoader>& loader, Ref<Label>& name,
                 Ref<RectNode>& bubble, Ref<LabelLink>& text) {
    // One layout serves both speakers by mirroring: the corner changes sides and the sign turns
    // the horizontal offsets inwards. The picture's offset of 12 becomes -12 at the right edge,
    // while the vertical offsets stay the same.
    const Align side = mine ? Align::TopRight : Align::TopLeft;
    const float sign = mine ? -1 : 1;
    const Widget cell = Widget(root).size({kMessageWidth, 120});
    // The talk's pictures show the avatar's texture itself, as a downloaded picture is shown.
    loader = cell.image("Avatar", nullptr, {72, 72}).add<AvatarLoaderRaw>();
    Widget(loader->node()).at(side, {sign * 12, -6});
    name = asTyped(cell.label("TextName").dim().width(400).height(30).at(side, {sign * 100, -4}).noWrap());
    // The label is a box 400 wide, so anchoring it is not enough: a short name also has to be
    // aligned within it to stand on the speaker's side.
    name->align = mine ? Align::Right : Align::Left;
    // 300 by 60 is just a starting size. For plain messages the layouts added by followText take
    // over from there.
    const Widget background = cell.image("ChatBg", nullptr, {300, 60})
                                  .frame(mine ? FrameStyle::AccentButton : FrameStyle::Panel)
                                  .at(side, {sign * 100, -38});
    bubble = background.rect();
    // A child of the bubble, so it moves along with it, set in by 25 from the left and 10 from the
    // top.
    const Widget message = background.label("TextMessage").width(600).height(40).at(Align::TopLeft, {25, -10});
    // The pivot at the upper left keeps that corner in place when the label changes size, so the
    // text grows to the right and down and does not drift out of the bubble.
    message.rect()->setPivot({0, 1});
    asTyped(message);
    // The link component goes on the label's own node; callers receive it and reach the label's
    // rectangle through its node.
    text = message.add<LabelLink>();
}

/// A plain line's bubble follows its text from frame to frame: the text no wider than a bubble may be, the bubble its
/// margin larger than the text.
void followText(Ref<RectNode> bubble, Ref<LabelLink> text) {
    // The dependency runs one way: the text's layout sizes the text, and the bubble's layout reads
    // that rectangle and adds the margin. The text does not take its width from the bubble, which
    // would make the two chase each other.
    const Ref<ChatBubbleTextLayout> lines = text->node()->add<ChatBubbleTextLayout>();
    lines->maxWidth = UIChatMessageItem::kMostBubbleWidth;
    const Ref<ChatBubbleBgLayout> around = bubble->node()->add<ChatBubbleBgLayout>();
    around->bgRect = bubble;
    // The text reference is the link component, so its rectangle has to be fetched from the node.
    around->textRect = text->node()->get<RectNode>();
    around->offset = UIChatMessageItem::kBubbleMargin;
}

const Template kSelfMessage("UI/Theme1/Cells/ChatMessageSelfItem", [](Ref<Node> root) {
    const Ref<UIChatMessageItem> item = root->add<UIChatMessageItem>();
    messageCell(root, true, item->AvatarLoader, item->TextName, item->ChatBg, item->TextMessage);
    // Needs the bubble and the text that messageCell has just stored in the item, so the two calls
    // cannot change places.
    followText(item->ChatBg, item->TextMessage);
});

const Template kOtherMessage("UI/Theme1/Cells/ChatMessageOtherItem", [](Ref<Node> root) {
    const Ref<UIChatMessageItem> item = root->add<UIChatMessageItem>();
    messageCell(root, false, item->AvatarLoader, item->TextName, item->ChatBg, item->TextMessage);
    followText(item->ChatBg, item->TextMessage);
});

const Template kInviteMessage("UI/Theme1/Cells/ChatMessageInviteItem", [](Ref<Node> root) {
    const Ref<UIChatInviteMessageItem> item = root->add<UIChatInviteMessageItem>();
    // Uses the other speaker's side, so an invitation appears on the left like a message received.
    // It gets no followText, so nothing set up here ties its bubble to the text.
    messageCell(root, false, item->AvatarLoader, item->TextName, item->ChatBg, item->TextMessage);
    // Turns the existing bubble into a button, so the whole invitation can be clicked, and gives
    // it the accent frame in place of the plain one that messageCell chose.
    item->BtnMessage = Widget(item->ChatBg->node()).asButton("", FrameStyle::AccentButton);
});

const Template kShortMessage("UI/Theme1/Cells/UIChatShortMessageItem", [](Ref<Node> root) {
    const Widget entry = Widget(root).size({360, 58});
    const Ref<UIChatShortMessageItem> item = root->add<UIChatShortMessageItem>();
    const Widget button = entry.button("Button", "").fill();
    item->Button = button;
    // The button's caption is the message itself, so the entry needs no label of its own.
    item->Text = captionOf(button);
});

const Template kChatWindow("UI/Theme1/UIChatWindow", [](Ref<Node> root) {
    const Ref<UIChatWindow> window = root->add<UIChatWindow>();
    const Widget panel = windowPanel(root, kChatSize);
    window->TextTitle = panel.heading("TextTitle").align(Align::Center).width(600).at(Align::Top, {0, -28});
    window->BtnClose = closeButton(panel);

    const Widget partners =
        panel.scrollView("Partners", {kPartnerColumnWidth + 20, 820}).at(Align::BottomLeft, {20, 24});
    // The entries go into the scrolling content, 440 wide, with room for the ring round the chosen
    // one.
    window->TargetListContainer = partners.content().node();
    window->ChatTargetItem = &kPartner;

    // The talk stands a gap right of the partners' column; the partner's name a little in from its edge.
    const Widget talk = panel.group("Talk").size(kTalkSize).at(Align::BottomRight, {-24, 24});
    window->TextTargetName = asTyped(talk.label("TextTargetName").width(600).height(48).at(Align::TopLeft, {16, 0}));
    const Widget black = talk.button("BtnBlack", "").size({180, 56}).at(Align::TopRight);
    window->BtnBlack = black;
    window->TextBtnBlack = captionOf(black);

    // Starts 64 below the talk's top, under a black list button 56 high, and ends at 704. The
    // input row takes the lowest 80 of the 820 and starts at 740.
    const Widget messages = talk.list("ChatMessageList", {kTalkSize.x, 640}).at(Align::Top, {0, -64});
    const Ref<UIChatMessageList> list = messages.add<UIChatMessageList>();
    // Both components share one node: talk.list has already put the recycling list there, and the
    // message list gets its reference from it.
    list->Scroller = messages.get<RecyclingList>();
    // Three templates, because the sides and the invitation differ in structure. The recycling
    // list receives no template here; the message list holds them.
    list->ChatMessageSelfItem = &kSelfMessage;
    list->ChatMessageOtherItem = &kOtherMessage;
    list->ChatMessageInviteItem = &kInviteMessage;
    // Measures the messages as their cells show them.
    list->TextTemplate = asTyped(messages.label("TextTemplate").width(UIChatMessageList::kMeasureWidth).floating());
    window->ChatMessageList = list;

    window->InputField = talk.inputField("InputField").size({700, 80}).at(Align::BottomLeft);
    // The input takes 700 and this group 400, together the talk's full width of 1100. Grouping the
    // two buttons lets the window hide both through one node, but the input is outside the group
    // and has to be hidden separately.
    const Widget buttons = talk.group("BottomBtnGroup").size({400, 80}).at(Align::BottomRight);
    window->BottomBtnGroup = buttons.node();
    const Widget quick = buttons.button("BtnShort", "").size({180, 80}).at(Align::Left);
    window->BtnShort = quick;
    window->TextBtnShort = captionOf(quick);
    const Widget send = buttons.button("BtnSend", "").accent().size({200, 80}).at(Align::Right);
    window->BtnSend = send;
    window->TextBtnSend = captionOf(send);
    // The note stands in the place of the input row, hidden until the partner is known to be no friend.
    window->TextInvalid =
        talk.label("TextInvalid").dim().align(Align::Center).width(1000).height(80).at(Align::Bottom).hidden();

    const Widget popUpRoot = Widget(root).group("ChatShortMessagePopUp");
    const Ref<UIChatShortMessagePopUp> popUp = popUpRoot.add<UIChatShortMessagePopUp>();
    popUp->BtnMask = popUpRoot.button("BtnMask", "").fill().frame(FrameStyle::None).color(Color{0, 0, 0, 0.01F});
    // Placed from the root's lower right corner and not from the panel's, so its distance to the
    // quick message button changes if the root is not the size that the offsets were chosen for.
    const Widget box = popUpRoot.scrollView("Box", {400, 520}).at(Align::BottomRight, {-250, 170});
    popUp->ListContainer = box.content().node();
    popUp->ShortMessageItem = &kShortMessage;
    window->ChatShortMessagePopUp = popUp;
});

const Template kAcceptInvite("UI/Theme1/UIAcceptInviteWindow", [](Ref<Node> root) {
    const Ref<UIAcceptInviteWindow> window = root->add<UIAcceptInviteWindow>();
    // Two nested nodes split the work: this one holds the resting offset of 24, and the panel
    // inside stands at offset zero. The window gets only the inner one as WindowTrans, so it can
    // slide it without knowing about the offset.
    const Widget place = Widget(root).group("WindowPlace").size(kAcceptSize).at(Align::Top, {0, -kAcceptBelowTop});
    const Widget panel = place.panel("WindowTrans", kAcceptSize, FrameStyle::Window).at(Align::Top);
    window->WindowTrans = panel.rect();
    window->TextContent =
        asTyped(panel.label("TextContent").align(Align::Center).width(680).height(100).at(Align::Top, {0, -30}));
    // The range of 0 to 1 means that the bar takes a share of the whole wait, not a number of
    // seconds.
    window->Slider = panel.slider("Slider", 0, 1).size({640, 24}).at(Align::Center, {0, -10});
    window->Slider->interactable = false;
    // A countdown, not a control: the bar shrinks alone, with no knob that offers to be dragged.
    window->Slider->handle->node()->setActive(false);
    // The captions are fixed here and the window gets no references to their labels. With offsets
    // of 150 and widths of 260, the two buttons stand 40 apart.
    window->BtnReject =
        panel.button("BtnReject", fixedText("SocialDecline")).size({260, 72}).at(Align::Bottom, {-150, 28});
    window->BtnAccept =
        panel.button("BtnAccept", fixedText("SocialJoin")).accent().size({260, 72}).at(Align::Bottom, {150, 28});
    // Hangs on the panel and not on the root, as the friend list's does, so waiting for an answer
    // blocks only the invitation and leaves the rest of the screen usable. For the same reason
    // this window has no backdrop.
    window->WaitingMask = waitingMask(panel);
});

}  // namespace

}  // namespace gorvanth
