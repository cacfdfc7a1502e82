// The list view's rows: cells kept by the row, alignments taken from the columns, sort keys, text
// changes reaching the view, and rows put in many at once.
#include "ListView.h"
#include "WidgetsTestSupport.h"
#include "core/Error.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using widgettest::q;

namespace {

// Three columns: left, right and centred.
struct Lista {
    kvw::ListView lista;
    Lista()
    {
        lista.addColumnHeader(q("A"), q("Nombre"));
        lista.addColumnHeader(q("B"), q("Importe"));
        lista.addColumnHeader(q("C"), q("Clave"));
        lista.setHeaderAlignment(1, 1);
        lista.setHeaderAlignment(2, 2);
    }
    kvw::ListViewItem* fila(const QString& clave, const QStringList& celdas)
    {
        kvw::ListViewItem* it = lista.newItem(clave, celdas.value(0));
        for (int c = 1; c < celdas.size(); ++c)
            it->addSubItem(celdas[c]);
        return it;
    }
    QStringList columna(int c)
    {
        QStringList out;
        for (int i = 1; i <= lista.itemCount(); ++i)
            out << lista.item(i)->text(c);
        return out;
    }
    static int alineacion(int codigo)
    {
        return int(codigo == 1 ? Qt::AlignRight | Qt::AlignVCenter
                : codigo == 2  ? Qt::AlignHCenter | Qt::AlignVCenter
                               : Qt::AlignLeft | Qt::AlignVCenter);
    }
};

TEST(ListView, RowCellsTakeTheirColumnsAlignment)
{
    Lista l;
    kvw::ListViewItem* completa = l.fila(q("K1"), { q("ANA"), q("1.234,50"), q("B") });
    kvw::ListViewItem* corta = l.fila(q("K2"), { q("JON") });
    l.lista.insertItems({ completa, corta });
    ASSERT_EQ(l.lista.itemCount(), 2);
    const QAbstractItemModel* m = l.lista.model();
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(m->data(m->index(0, c), Qt::TextAlignmentRole).toInt(), Lista::alineacion(c));
        EXPECT_EQ(completa->textAlignment(c), Lista::alineacion(c));
    }
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), q("1.234,50"));
    EXPECT_EQ(corta->cellCount(), 1);
    // A cell the row never got has no text and no alignment of its own.
    EXPECT_FALSE(m->data(m->index(1, 1)).isValid());
    EXPECT_FALSE(m->data(m->index(1, 1), Qt::TextAlignmentRole).isValid());
    // The column's alignment changed later reaches the rows; a cell's own alignment wins.
    completa->setTextAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    l.lista.setHeaderAlignment(1, 2);
    EXPECT_EQ(completa->textAlignment(1), Lista::alineacion(2));
    EXPECT_EQ(completa->textAlignment(2), Lista::alineacion(0));
    // Bold rows stay bold in the cells added after.
    kvw::ListViewItem* negrita = l.fila(q("K3"), { q("MIREN") });
    negrita->setBold(true);
    negrita->addSubItem(q("7,00"));
    l.lista.insertItem(negrita);
    EXPECT_TRUE(negrita->font(0).bold());
    EXPECT_TRUE(negrita->font(1).bold());
    EXPECT_FALSE(completa->font(1).bold());
}

TEST(ListView, TextChangesReachTheViewOnce)
{
    Lista l;
    kvw::ListViewItem* it = l.fila(q("K1"), { q("ANA"), q("1,00") });
    l.lista.insertItem(it);
    QSignalSpy cambios(l.lista.model(), &QAbstractItemModel::dataChanged);
    it->setText(1, q("2,00"));
    EXPECT_EQ(cambios.count(), 1);
    EXPECT_EQ(l.lista.model()->data(l.lista.model()->index(0, 1)).toString(), q("2,00"));
    it->setText(1, q("2,00"));
    EXPECT_EQ(cambios.count(), 1);
    // A text beyond the row's cells is kept; an empty text is a text.
    it->setText(2, QString());
    it->setText(2, q(""));
    EXPECT_TRUE(it->data(2, Qt::DisplayRole).isValid());
    EXPECT_EQ(it->text(2), QString());
    it->setData(0, Qt::EditRole, q("ANE"));
    EXPECT_EQ(it->text(0), q("ANE"));
    // Other roles keep their usual storage.
    it->setData(0, Qt::ToolTipRole, q("consejo"));
    EXPECT_EQ(it->data(0, Qt::ToolTipRole).toString(), q("consejo"));
}

TEST(ListView, SortKeysOrderTheirCellsByValue)
{
    Lista l;
    const struct {
        const char* nombre;
        const char* importe;
        qlonglong clave;
        bool conClave;
    } filas[] = {
        { "b", "10,00", 100000, true },
        { "A", "-5,00", -50000, true },
        { "c", "9,00", 90000, true },
        { "d", "zz", 0, false },
    };
    QList<kvw::ListViewItem*> nuevas;
    for (const auto& f : filas) {
        kvw::ListViewItem* it = l.fila(QString(), { q(f.nombre), q(f.importe) });
        if (f.conClave)
            it->setData(1, kvw::ListView::SortKeyRole, f.clave);
        nuevas << it;
    }
    l.lista.insertItems(nuevas);
    EXPECT_EQ(nuevas[0]->data(1, kvw::ListView::SortKeyRole).toLongLong(), 100000);
    EXPECT_FALSE(nuevas[3]->data(1, kvw::ListView::SortKeyRole).isValid());
    EXPECT_FALSE(nuevas[0]->data(0, kvw::ListView::SortKeyRole).isValid());
    l.lista.setSortKey(1);
    l.lista.setSorted(true);
    // Keyed cells by value; against a cell without a key, by text.
    EXPECT_EQ(l.columna(1), (QStringList { q("-5,00"), q("9,00"), q("10,00"), q("zz") }));
    // Texts without regard to case.
    l.lista.setSortKey(0);
    EXPECT_EQ(l.columna(0), (QStringList { q("A"), q("b"), q("c"), q("d") }));
    // A key taken away: the cell sorts by its text again.
    nuevas[2]->setData(1, kvw::ListView::SortKeyRole, QVariant());
    EXPECT_FALSE(nuevas[2]->data(1, kvw::ListView::SortKeyRole).isValid());
    l.lista.setSortOrder(1);
    EXPECT_EQ(l.columna(0), (QStringList { q("d"), q("c"), q("b"), q("A") }));
}

TEST(ListView, ManyRowsGoInAtOnceOrNotAtAll)
{
    Lista l;
    l.lista.insertItem(l.fila(q("K1"), { q("ANA") }));
    QSignalSpy insertadas(l.lista.model(), &QAbstractItemModel::rowsInserted);
    QList<kvw::ListViewItem*> lote;
    for (int i = 2; i <= 50; ++i)
        lote << l.fila(q("K%1").arg(i), { q("FILA %1").arg(i), q("%1,00").arg(i) });
    lote << l.fila(QString(), { q("SIN CLAVE") }) << l.fila(QString(), { q("OTRA SIN CLAVE") });
    l.lista.insertItems(lote);
    EXPECT_EQ(insertadas.count(), 1);
    ASSERT_EQ(l.lista.itemCount(), 52);
    EXPECT_EQ(l.lista.item(51)->text(0), q("SIN CLAVE"));
    ASSERT_TRUE(l.lista.itemByKey(q("k37")));
    EXPECT_EQ(l.lista.itemByKey(q("k37"))->text(1), q("37,00"));
    // A key used twice in the batch, or one the list took meanwhile: none of the batch goes in.
    for (bool meanwhile : { false, true }) {
        SCOPED_TRACE(meanwhile);
        QList<kvw::ListViewItem*> malo { l.fila(q("N1"), { q("X") }), l.fila(meanwhile ? q("N2") : q("n1"), { q("Y") }) };
        if (meanwhile)
            l.lista.addItem(q("n2"), q("Z"));
        const int antes = l.lista.itemCount();
        try {
            l.lista.insertItems(malo);
            ADD_FAILURE() << "a repeated key went in";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), kvw::ListView::errKeyNotUnique);
        }
        EXPECT_EQ(l.lista.itemCount(), antes);
        EXPECT_EQ(l.lista.itemByKey(q("N1")), nullptr);
    }
    // Rows taken out again leave the key index.
    l.lista.clearItems();
    EXPECT_EQ(l.lista.itemByKey(q("K2")), nullptr);
    l.lista.insertItems({});
    EXPECT_EQ(l.lista.itemCount(), 0);
}

} // namespace
