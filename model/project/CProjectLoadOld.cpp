// Files before version 73 kept the settings that follow the hydronic callouts
// in an order of their own, with the ID prefixes spread among them as single
// strings and with bytes, words and strings that later versions dropped.
//
// The order is kept below as one table, the sequence exactly as those files
// hold it; one engine reads it. Notation of an item:
//   Pk:a-b   the prefix string of prefix-table key k, in versions a to b
//   b o w s  a dropped byte, BOOL, word or string, with its window
//   [name: a-b]  a group of settings read by the current readers, present
//                in that window; [service] a pipe-service record, whose
//                windows are the record's own
// An item whose window does not hold the file's version is absent.
#include "model/project/ProjectFileIO.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ProjectFileIO {
namespace {

constexpr const char* kOldSettingsSequence =
    "[row 51 switch and reals: 60-72] s:60-61 s:60-61 s:60-61 s:60-61 s:60-61 s:60-61 s:60-61 s:60-61 "
    "s:61 s:61 s:61 s:61 [row 51 texts: 63-72] [row 52: 63-72] [row 53: 35-72] [row 54 switch: 35-72] "
    "P0:35-72 P1:1-72 b:1-22 P2:1-72 P3:23-72 b:10-22 P4:10-72 P5:9-72 P6:15-72 b:1-22 b:9-22 P7:1-72 "
    "P8:9-72 b:9-22 P9:9-72 P10:63-72 P11:71-72 P12:72 b:7-22 P13:7-72 b:1-22 P14:1-72 P15:46-72 b:1-22 "
    "P16:1-72 P17:46-72 b:1-22 b:1-22 b:10-22 b:10-22 b:1-22 b:1-22 b:1-22 b:1-22 b:10-22 b:10-22 b:1-22 "
    "b:1-22 b:1-22 b:1-22 b:1-22 b:1-22 b:10-22 b:10-22 b:10-22 b:10-22 b:9-22 b:9-22 b:9-22 b:9-22 "
    "b:10-22 b:10-22 b:10-22 b:10-22 b:10-22 b:10-22 b:10-22 b:10-22 b:10-22 b:10-22 b:10-22 b:10-22 "
    "b:10-22 b:10-22 b:10-22 b:10-22 b:10-22 b:10-22 P18:1-72 P19:1-72 P20:1-72 P21:1-72 P22:1-72 "
    "P23:1-72 P24:9-72 P25:9-72 P26:9-72 P27:10-72 P28:10-72 P29:10-72 P30:10-72 P31:10-72 P32:10-72 "
    "P33:10-72 P34:10-72 P35:10-72 P36:10-72 P37:10-72 P38:10-72 P39:10-72 P40:10-72 P41:10-72 P42:69-72 "
    "P43:63-72 P44:63-72 P45:63-72 P46:63-72 b:9-22 P49:9-72 P50:60-72 P51:60-72 P117:60 P52:36-72 "
    "P53:45-72 P54:36-72 b:1-22 P56:1-72 b:1-22 P57:1-72 b:1-22 b:1-22 b:10-22 b:10-22 b:10-22 b:10-22 "
    "P58:1-72 P59:1-72 P60:1-72 P61:1-72 P62:1-72 P63:1-72 P64:43-72 P65:1-72 b:7-9 P67:7-9 P66:7-9 "
    "P68:7-9 b:10-22 P66:10-72 b:10-22 P67:10-72 b:10-22 P68:10-72 b:9-22 P69:9-72 P70:32-72 P71:69-72 "
    "P72:47-72 P73:13-72 [row 54 cost line and allowance: 12-72] P74:1-72 b:12-22 b:12-22 b:12-22 "
    "P75:12-72 P76:69-72 b:12-22 b:12-22 b:12-22 P77:12-72 b:1-22 P78:1-72 b:1-22 b:1-22 b:10-22 b:10-22 "
    "b:1-22 b:1-22 P79:1-72 P80:1-72 P81:1-72 P82:1-72 P83:1-72 P84:1-72 P85:43-72 P86:1-72 b:17-22 "
    "b:17-22 b:17-18 b:17-18 b:17-18 b:17-18 b:17-18 b:17-18 b:17-18 b:17-18 b:17-18 b:17-18 o:19-22 "
    "b:19-22 b:19-22 o:19-22 b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 "
    "b:17-22 b:17-22 b:17-22 [row 55: 20-72] P87:1-72 s:9-18 s:9-18 b:2-22 b:2-22 b:2-18 b:2-18 b:1-18 "
    "b:1-18 b:1-18 b:1-18 o:19-22 b:19-22 b:19-22 o:19-22 b:9-22 b:9-22 b:9-22 b:9-22 b:9-18 b:9-18 "
    "b:9-18 b:9-18 P88:1-72 s:9-18 s:9-18 b:1-22 b:1-22 b:10-22 b:10-22 b:1-22 b:1-22 P89:1-72 b:17-22 "
    "b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 [row 56: 48-72] P90:1-72 s:9-18 b:1-22 b:1-22 b:9-22 b:9-22 "
    "P91:1-72 s:9-18 P98:9-72 P99:39-72 P100:39-72 s:38 P101:42-72 P102:33-72 P103:34-72 P104:46-72 "
    "P105:67-72 P106:39-72 P55:36-72 P107:32-72 P108:53-72 b:1-22 b:9-22 P109:1-72 P110:9-72 P111:9-72 "
    "P112:9-72 P113:68-72 P114:27-72 P115:49-72 P116:49-72 P117:61-72 b:17-22 b:17-22 b:17-22 b:17-22 "
    "b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 [row 57: 24-72] P118:3-72 b:3-22 b:3-22 b:3-22 "
    "b:3-22 b:3-22 b:3-22 b:3-22 b:3-22 P119:3-72 b:17-22 b:17-22 b:17-22 P120:3-72 b:3-22 b:3-22 s:3-22 "
    "s:23-48 P121:49-72 P122:49-72 P123:61-72 b:3-22 P124:3-72 b:10-22 b:10-22 b:1-22 P125:1-72 "
    "P126:21-72 P127:47-72 b:4-22 b:4-22 b:4-22 b:9-22 P128:4-72 P129:4-72 P130:4-72 P131:4-72 P132:9-72 "
    "P133:9-72 P134:63-72 P135:63-72 P136:63-72 P137:63-72 P138:63-72 P139:63-72 P140:63-72 P141:63-72 "
    "b:7-22 P142:7-72 b:7-22 b:9-22 P143:7-72 P144:9-72 P145:65-72 P146:63-72 P147:63-72 b:7-22 P148:7-72 "
    "b:7-22 b:9-22 P92:7-72 P93:9-72 P94:64-72 P95:64-72 P96:64-72 P97:64-72 b:7-22 b:9-22 P149:7-72 "
    "P150:9-72 P151:65-72 P152:28-72 P153:37-72 P154:37-72 b:10-22 b:10-22 P130:1-3 P129:1-3 b:1-22 "
    "P155:1-72 P156:32-72 P157:47-72 P158:53-72 P159:59-72 P160:59-72 P161:63-72 P162:63-72 P163:63-72 "
    "P164:63-72 P165:63-72 b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 P166:1-72 s:9-18 b:1-22 b:1-22 "
    "b:9-22 b:9-22 P167:1-72 s:9-18 [row 58: 48-72] P168:48-72 [domestic service] P169:46-72 "
    "[DWV service] P170:46-72 [hydronic service] P171:1-72 [refrigerant service] P172:60-72 "
    "[steam service] P173:9-72 [VRF service] P174:63-72 P175:1-72 b:1-22 P176:1-72 P177:5-72 P178:5-72 "
    "P179:5-72 b:9-22 P180:9-72 P47:38-72 P48:9-72 P181:17-72 P182:32-72 P183:10-72 P184:47-72 w:7-22 "
    "P185:7-72 w:7-22 w:9-22 P186:7-72 P187:9-72 P188:65-72 P53:36-44 P189:45-72 P190:27-72 b:20-22 "
    "b:20-22 b:20-22 P191:20-72 b:1-22 P192:1-72 b:10-22 P193:10-72 P194:11-72 b:9-22 P195:9-72 b:9-22 "
    "P196:9-72 b:12-22 P197:12-72 b:20-22 P198:20-72 b:7-22 b:9-22 P199:7-72 P200:9-72 P201:64-72 "
    "P202:9-72 P203:30-72 s:30-45 b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 P204:1-72 s:9-18 b:1-22 "
    "b:1-22 b:9-22 b:9-22 P205:1-72 s:9-18 P206:27-72 P207:27-72 P208:27-72 P209:27-72 P210:63-72 w:7-22 "
    "w:9-22 P211:7-72 P212:9-72 P213:65-72 P214:7-72 b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 b:17-22 "
    "[row 60: 48-72] P215:1-72 s:9-18 b:1-22 b:1-22 b:9-22 b:9-22 P216:1-72 s:9-18 b:7-22 b:9-22 "
    "P217:7-72 P218:9-72 P219:47-72 b:7-22 P220:7-72 P221:66-72 b:7-22 P222:7-72 b:7-22 b:9-22 P223:7-72 "
    "P224:9-72 P225:64-72 b:7-22 b:9-22 P226:7-72 P227:9-72 b:7-22 P228:7-72 P229:24-72 P230:56-72 "
    "P231:34-72 P232:23-72 P233:23-72 P234:55-72 b:7-22 P235:7-72 b:7-22 b:9-22 P236:7-72 P237:9-72 "
    "P238:47-72 b:7-22 b:9-22 P239:7-72 P240:9-72 P241:65-72 P243:23-72 P244:23-72 P245:42-72 P246:47-72 "
    "P247:46-72 P248:46-72 P249:47-72 P250:47-72 P251:47-72 [row 61 analog: 36-72] P252:36-72 "
    "[row 61 digital: 36-72] P253:36-72 [row 61 network: 36-72] P254:36-72 [row 61 power: 45-72] "
    "P255:45-72 P256:17-72 P257:50-72 P258:50-72 P259:50-72 P260:50-72 P261:50-72 ";

enum class EItem { Prefix, Byte, Bool, Word, String, Group };

struct SItem {
    EItem kind;
    int key;   // prefix key, or the group's number
    int from;  // first version holding it
    int to;    // last version holding it
};

struct SGroup {
    const char* name;
    void (*read)(Context&);
};

void Row53Old(Context& c) { SerializeSelectionAirStates(c, true); }
void Domestic(Context& c) { SerializePipeService(c, EPipeService::Domestic); }
void DWV(Context& c) { SerializePipeService(c, EPipeService::DWV); }
void Hydronic(Context& c) { SerializePipeService(c, EPipeService::Hydronic); }
void Refrigerant(Context& c) { SerializePipeService(c, EPipeService::Refrigerant); }
void Steam(Context& c) { SerializePipeService(c, EPipeService::Steam); }
void VRF(Context& c) { SerializePipeService(c, EPipeService::VRF); }
void WiringAnalog(Context& c) { SerializeWiringCost(c, 0); }
void WiringDigital(Context& c) { SerializeWiringCost(c, 1); }
void WiringNetwork(Context& c) { SerializeWiringCost(c, 2); }
void WiringPower(Context& c) { SerializeWiringCost(c, 3); }

const SGroup kGroups[] = {
    {"row 51 switch and reals", &SerializeCalloutsRefrigerantSwitchAndReals},
    {"row 51 texts", &SerializeCalloutsRefrigerantTexts},
    {"row 52", &SerializeCalloutsVRF},
    {"row 53", &Row53Old},
    {"row 54 switch", &SerializeSelectionSwitch},
    {"row 54 cost line and allowance", &SerializeDuctCost},
    {"row 55", &SerializeFanCoil},
    {"row 56", &SerializeFinnedRadiator},
    {"row 57", &SerializeHeatPumpFA},
    {"row 58", &SerializePassiveChilledBeam},
    {"row 60", &SerializeUnitHeater},
    {"row 61 analog", &WiringAnalog},
    {"row 61 digital", &WiringDigital},
    {"row 61 network", &WiringNetwork},
    {"row 61 power", &WiringPower},
    {"domestic service", &Domestic},
    {"DWV service", &DWV},
    {"hydronic service", &Hydronic},
    {"refrigerant service", &Refrigerant},
    {"steam service", &Steam},
    {"VRF service", &VRF},
};

int ToInt(std::string_view text)
{
    return std::atoi(std::string(text).c_str());
}

// "a-b" or "a".
void ParseWindow(std::string_view text, SItem& item)
{
    const size_t dash = text.find('-');
    item.from = ToInt(text.substr(0, dash));
    item.to = dash == std::string_view::npos ? item.from : ToInt(text.substr(dash + 1));
}

std::vector<SItem> Parse()
{
    std::vector<SItem> items;
    const std::string_view all(kOldSettingsSequence);
    size_t at = 0;
    while (at < all.size()) {
        if (all[at] == ' ') {
            ++at;
            continue;
        }
        SItem item{};
        if (all[at] == '[') {
            const size_t end = all.find(']', at);
            const std::string_view inner = all.substr(at + 1, end - at - 1);
            const size_t colon = inner.find(':');
            const std::string_view name = inner.substr(0, colon);
            item.kind = EItem::Group;
            item.key = -1;
            for (size_t g = 0; g < std::size(kGroups); ++g)
                if (name == kGroups[g].name)
                    item.key = static_cast<int>(g);
            if (item.key < 0)
                throw std::logic_error("old settings sequence: unknown group " + std::string(name));
            if (colon == std::string_view::npos) {
                item.from = 0;
                item.to = 72;
            } else {
                ParseWindow(inner.substr(colon + 2), item);
            }
            at = end + 1;
        } else {
            size_t end = all.find(' ', at);
            if (end == std::string_view::npos)
                end = all.size();
            const std::string_view token = all.substr(at, end - at);
            const size_t colon = token.find(':');
            const std::string_view head = token.substr(0, colon);
            switch (head[0]) {
            case 'P': item.kind = EItem::Prefix; item.key = ToInt(head.substr(1)); break;
            case 'b': item.kind = EItem::Byte; break;
            case 'o': item.kind = EItem::Bool; break;
            case 'w': item.kind = EItem::Word; break;
            case 's': item.kind = EItem::String; break;
            default: throw std::logic_error("old settings sequence: unknown item " + std::string(token));
            }
            ParseWindow(token.substr(colon + 1), item);
            at = end;
        }
        items.push_back(item);
    }
    return items;
}

const std::vector<SItem>& Items()
{
    static const std::vector<SItem> items = Parse();
    return items;
}

}  // namespace

void SerializeOldSettingsTail(Context& c)
{
    for (const SItem& item : Items()) {
        if (c.V < item.from || c.V > item.to)
            continue;
        switch (item.kind) {
        case EItem::Prefix: {
            // A key the program's table does not have drops the string.
            const INT_PTR at = c.p.m_PrefixDataArray.FindType(static_cast<short>(item.key));
            CString prefix = at >= 0 ? c.p.m_PrefixDataArray[at].strPrefix : CString();
            c.Text(prefix);
            if (c.Loading() && at >= 0)
                c.p.m_PrefixDataArray[at].strPrefix = prefix;
            break;
        }
        case EItem::Byte: c.DropBytes(1); break;
        case EItem::Bool: c.DropBool(); break;
        case EItem::Word: c.DropWord(); break;
        case EItem::String: c.DropText(); break;
        case EItem::Group: kGroups[item.key].read(c); break;
        }
    }
}

int CountOldSettingsItems(int version, char kind)
{
    int n = 0;
    for (const SItem& item : Items()) {
        if (version < item.from || version > item.to)
            continue;
        const char k = item.kind == EItem::Prefix ? 'P' : item.kind == EItem::Byte ? 'b' : item.kind == EItem::Bool ? 'o'
                       : item.kind == EItem::Word ? 'w' : item.kind == EItem::String ? 's' : 'g';
        if (k == kind)
            ++n;
    }
    return n;
}

}  // namespace ProjectFileIO
