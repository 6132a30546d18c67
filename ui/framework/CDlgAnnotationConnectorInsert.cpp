#include "ui/framework/CDlgAnnotationConnectorInsert.h"

#include "model/annotations/AnnotationFieldNames.h"
#include "model/equipment/CEquipment.h"
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "model/units/DataExchange.h"
#include "ui/framework/CQtDataExchange.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int LengthUnitCode = 801;  // drawing inches
// Field 2 (the identification) is offered while the project shows pipe and
// duct names; every other field while it shows their information.
constexpr DWORD ShowConnectorName = 0x4;
constexpr DWORD ShowConnectorInformation = 0x8;
// The most fields a connector's list may hold; a list without its end mark
// stops here instead of running on.
constexpr int MaxFields = 1024;

}  // namespace

CDlgAnnotationConnectorInsert::CDlgAnnotationConnectorInsert(CProject* project,
                                                             std::vector<CProjectDispObj*> connectors, QWidget* parent)
    : CDlgCommon("Annotation", project, parent), m_Connectors(std::move(connectors))
{
    auto* group = new QGroupBox("Options", this);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(new QLabel("Annotation description:", group));
    m_pFields = new QListWidget(group);
    m_pFields->setObjectName(CQtDataExchange::ControlName(IdFields));
    m_pFields->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_pFields);
    layout->addWidget(new QLabel("* Use Ctrl-Click to select multiple items", group));
    auto* form = new QFormLayout;
    auto* length = new QLineEdit(group);
    length->setObjectName(CQtDataExchange::ControlName(IdMinimumSegment));
    form->addRow("Minimum line segment length:", length);
    layout->addLayout(form);
    auto* combine = new QCheckBox("Combine multiple items into a single annotation", group);
    combine->setObjectName(CQtDataExchange::ControlName(IdCombine));
    layout->addWidget(combine);
    GetMainLayout()->addWidget(group);

    auto* row = new QHBoxLayout;
    QPushButton* remove = AddButton(row, IdDelete, "Delete annotations");
    row->addStretch();
    QPushButton* ok = AddButton(row, 1, "OK");
    ok->setDefault(true);
    QPushButton* cancel = AddButton(row, 2, "Cancel");
    GetMainLayout()->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &CDlgAnnotationConnectorInsert::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgAnnotationConnectorInsert::reject);
    connect(remove, &QPushButton::clicked, this, [this] {
        if (UpdateData(true))
            done(IdDelete);
    });
    connect(m_pFields, &QListWidget::itemSelectionChanged, this, &CDlgAnnotationConnectorInsert::OnSelectionChanged);
}

void CDlgAnnotationConnectorInsert::OnInitDialog()
{
    const DWORD shown = GetProject() ? GetProject()->GetAnnotationDisplayFlags() : 0x3FF;
    std::vector<WORD> listed;
    {
        QSignalBlocker block(m_pFields);
        m_pFields->clear();
        for (CProjectDispObj* obj : m_Connectors) {
            auto* eq = dynamic_cast<CEquipment*>(obj);
            const WORD* fields = eq ? eq->GetAnnotationFields() : nullptr;
            for (int i = 0; fields && i < MaxFields && fields[i] != 0xFFFF; ++i) {
                const WORD code = fields[i];
                if (std::find(listed.begin(), listed.end(), code) != listed.end())
                    continue;
                if (!(shown & (code == 2 ? ShowConnectorName : ShowConnectorInformation)))
                    continue;
                listed.push_back(code);
                auto* item = new QListWidgetItem(QString::fromUtf8(static_cast<const char*>(GetAnnotationFieldName(code))), m_pFields);
                item->setData(Qt::UserRole, int(code));
            }
        }
    }
    CDlgCommon::OnInitDialog();
}

void CDlgAnnotationConnectorInsert::DoDataExchange(CDataExchange& dx)
{
    CToolDialogDefaults& d = OrvaneGlobals().m_ToolDialogs;
    DDX_UnitValue(dx, IdMinimumSegment, LengthUnitCode, d.m_dAnnotationMinimumSegment, GetProjectServices(), false,
                  true);
    DDX_CheckBool(dx, IdCombine, d.m_bAnnotationCombine);
}

void CDlgAnnotationConnectorInsert::OnSelectionChanged()
{
    m_Chosen.clear();
    for (int i = 0; i < m_pFields->count(); ++i)
        if (m_pFields->item(i)->isSelected())
            m_Chosen.push_back(static_cast<WORD>(m_pFields->item(i)->data(Qt::UserRole).toInt()));
    RefreshState();
}

void CDlgAnnotationConnectorInsert::EnableControls()
{
    for (int id : {1, int(IdDelete)})
        if (QWidget* w = Control<QWidget>(id))
            w->setEnabled(!m_Chosen.empty());
}

double CDlgAnnotationConnectorInsert::GetMinimumSegmentToUse() const
{
    return m_Connectors.size() > 1 ? OrvaneGlobals().m_ToolDialogs.m_dAnnotationMinimumSegment : 0.0;
}
