#include "app/view/ViewContextMenu.h"

namespace {

ShellMenuItem Item(const char* text, int id) { return ShellMenuItem{text, id, {}}; }
ShellMenuItem Rule() { return ShellMenuItem{"", 0, {}}; }
ShellMenuItem Popup(const char* text, std::vector<ShellMenuItem> children)
{
    return ShellMenuItem{text, -1, std::move(children)};
}

// The connector annotation fields in menu order with their add and delete
// commands.
std::vector<ShellMenuItem> AnnotationItems(bool remove)
{
    struct Field {
        const char* text;
        int add, del;
    };
    static const Field kFields[] = {
        {"Diameter", 41241, 41261},      {"Size", 41240, 41260},           {"Flow", 41243, 41263},
        {"Airflow", 41242, 41262},       {"Fixture Units", 41244, 41264},  {"Temperature", 41245, 41265},
        {"Pressure", 41246, 41266},      {"Length", 41247, 41267},         {"Head Loss", 41249, 41269},
        {"Static Pressure", 41248, 41268}, {"Pressure Drop", 41250, 41270}, {"Velocity", 41251, 41271},
        {"Identification", 41252, 41272}, {"Callout", 41253, 41273},
    };
    std::vector<ShellMenuItem> items;
    for (const Field& f : kFields)
        items.push_back(Item(f.text, remove ? f.del : f.add));
    return items;
}

ShellMenuItem Build()
{
    std::vector<ShellMenuItem> annotations;
    annotations.push_back(Popup("Delete", AnnotationItems(true)));
    annotations.push_back(Rule());
    for (ShellMenuItem& i : AnnotationItems(false))
        annotations.push_back(std::move(i));
    annotations.push_back(Rule());
    annotations.push_back(Item("Custom...", 41230));

    return Popup("", {
        Item("Cu&t\tCtrl+X", 57635),
        Item("&Copy\tCtrl+C", 57634),
        Item("&Paste\tCtrl+V", 57637),
        Item("&Delete\tDel", 57632),
        Item("Proper&ties View...\tAlt+Enter", 32813),
        Item("Spreadsheet View...\tAlt+Shift+Enter", 32814),
        Rule(),
        Popup("&Connector Annotations", annotations),
        Item("&Text Annotation...", 32801),
        Rule(),
        Item("Top View\tV", 32909),
        Item("Lock Position", 32907),
        Item("Show Control Points", 32908),
        Item("Show Associated Equipment", 32906),
        Popup("Classification", {Item("Existing to Remain", 51590), Item("Existing to be Demolished", 51591),
                                 Item("New", 51592), Item("Future", 51593)}),
        Rule(),
        Popup("PDF Background", {Item("Properties...", 32940), Rule(), Item("Insert...", 32941),
                                 Item("Delete", 32942), Rule(), Item("Move", 32943), Item("Scaling...", 32945), Rule(),
                                 Item("Rotate Left", 32946), Item("Rotate Right", 32947)}),
        Rule(),
        Item("Insert Duplicate Schematic Component", 32861),
        Item("Repeat Previous Insertion\tCtrl+R", 33574),
        Rule(),
        Item("Swap Two Components\tS", 32912),
        Item("Convert Components", 32902),
        Item("Object Order...", 32843),
        Rule(),
        Item("Group", 33520),
        Item("Ungroup", 33521),
        Rule(),
        Popup("Mirror", {Item("Left/Right", 32820), Item("Top/Bottom", 32821)}),
        Popup("Rotate", {Item("Left", 32850), Item("Right", 32851)}),
        Popup("Space Evenly", {Item("Left/Right", 41110), Item("Top/Bottom", 41111)}),
        Popup("Align", {Item("Left", 41100), Item("Right", 41102), Item("Center Left/Right", 41101), Rule(),
                        Item("Top", 41103), Item("Bottom", 41105), Item("Center Top/Bottom", 41104)}),
        Popup("Move", {Item("To Front\tAlt+>", 32828), Item("Forward\t>", 32830), Item("Backward\t<", 32831),
                       Item("To Back\tAlt+<", 32829)}),
    });
}

}  // namespace

const ShellMenuItem& GetViewContextMenu()
{
    static const ShellMenuItem menu = Build();
    return menu;
}
