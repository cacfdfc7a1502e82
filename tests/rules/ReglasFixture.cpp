// Fixtures of the declaration-rule tests.
#include "ReglasFixture.h"

#include "clsValNIF.h"
#include "core/vb.h"

namespace reglas {

void PrintTo(const Err& e, std::ostream* os)
{
    *os << "{" << e.codigo << ", " << e.objeto.toStdString() << ", " << e.campo.toStdString() << ", \""
        << e.valor.toStdString() << "\"}";
}

kv::CollectionPtr ObjetosPrueba::crear(const QString& objeto) const
{
    auto r = kv::Collection::create();
    for (const Propiedad& p : m_defs.value(objeto)) {
        if (p.tipo == QLatin1String("LNG"))
            r->add(std::int32_t(0), p.nombre);
        else if (p.tipo == QLatin1String("CUR"))
            r->add(kv::Currency(), p.nombre);
        else
            r->add(QString(), p.nombre);
    }
    return r;
}

const ObjetosPrueba::Propiedad* ObjetosPrueba::buscar(const QString& objeto, const QString& propiedad) const
{
    const auto it = m_defs.constFind(objeto);
    if (it == m_defs.constEnd())
        return nullptr;
    for (const Propiedad& p : *it) {
        if (p.nombre.compare(propiedad, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

bool ObjetosPrueba::RecuperarValor(const QString& objeto, const QString& propiedad, kv::Variant& valor,
                                   const kv::CollectionPtr& instancia)
{
    const Propiedad* p = buscar(objeto, propiedad);
    const kv::VarType esperado = !p ? kv::VarType::Empty
        : p->tipo == QLatin1String("LNG") ? kv::VarType::Long
        : p->tipo == QLatin1String("CUR") ? kv::VarType::Currency
                                           : kv::VarType::String;
    if (!p || valor.type() != esperado || !instancia->contains(propiedad)) {
        lecturasRechazadas << objeto + QLatin1Char('.') + propiedad;
        return false;
    }
    valor = instancia->item(propiedad);
    return false;
}

bool ObjetosPrueba::booErrorDatoObligatorio(const QString& objeto, const QString& propiedad,
                                            const kv::CollectionPtr& instancia)
{
    const Propiedad* p = buscar(objeto, propiedad);
    if (!p || !p->obligatorio)
        return false;
    const kv::Variant& v = instancia->item(propiedad);
    if (v.isString())
        return vb::Trim(v.toString()).isEmpty();
    if (v.type() == kv::VarType::Long)
        return v.toLong() == 0;
    return v.toCurrency().isZero();
}

void ObjetosPrueba::ObtenerListaPropiedades(const QString& objeto, const kv::CollectionPtr& lista)
{
    if (!m_defs.contains(objeto))
        return;
    lista->clear();
    for (const Propiedad& p : m_defs.value(objeto))
        lista->add(p.nombre);
}

std::int32_t ObjetosPrueba::lngNumero(const QString& objeto, const QString& propiedad)
{
    const Propiedad* p = buscar(objeto, propiedad);
    return p ? p->num : 0;
}

void ObjetosPrueba::numero(const QString& objeto, const QString& propiedad, std::int32_t num)
{
    for (Propiedad& p : m_defs[objeto]) {
        if (p.nombre == propiedad)
            p.num = num;
    }
}

kv::CollectionPtr fila(const QString& codigo, const QString& desCas, const QString& desEus)
{
    auto f = kv::Collection::create();
    f->add(codigo, QStringLiteral("CODIGO"));
    f->add(desCas, QStringLiteral("DES_CAS"));
    f->add(desEus, QStringLiteral("DES_EUS"));
    return f;
}

kv::CollectionPtr listaPorCodigo(const QList<QStringList>& filas)
{
    auto l = kv::Collection::create();
    for (const QStringList& f : filas)
        l->add(fila(f[0], f[1], f[2]), kv::key(f[0]));
    return l;
}

kv::CollectionPtr listaNumerada(const QList<QStringList>& filas, int digitos)
{
    auto l = kv::Collection::create();
    int i = 0;
    for (const QStringList& f : filas) {
        ++i;
        l->add(fila(f[0], f[1], f[2]), QStringLiteral("K_%1").arg(i, digitos, 10, QLatin1Char('0')));
    }
    return l;
}

kv::CollectionPtr listasPrueba()
{
    auto listas = kv::Collection::create();
    listas->add(listaPorCodigo({{"CL", "CALLE", "KALEA"}, {"AV", "AVENIDA", "ETORBIDEA"}, {"XX", "", "X"}}),
                QStringLiteral("SIGLAS"));
    QList<QStringList> vias;
    for (int i = 1; i <= 11; ++i)
        vias << QStringList{QStringLiteral("V%1").arg(i), QStringLiteral("VIA %1").arg(i), QStringLiteral("BIDE %1").arg(i)};
    vias << QStringList{"PZA", "PLAZA", "ENPARANTZA"};
    listas->add(listaNumerada(vias, 3), QStringLiteral("TIPO_VIA"));
    // Provinces 01..52 without gaps, names upper case.
    const QMap<int, QStringList> nombres = {
        {1, {"ALAVA", "ARABA"}},         {5, {"AVILA", "ABILA"}},       {8, {"BARCELONA", "BARTZELONA"}},
        {20, {"GUIPUZCOA", "GIPUZKOA"}}, {28, {"MADRID", "MADRIL"}},    {48, {"ORVANIA", "ORBANIA"}},
    };
    QList<QStringList> provincias;
    for (int i = 1; i <= 52; ++i) {
        const QString codigo = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        const QStringList n = nombres.value(i, {QStringLiteral("PROVINCIA %1").arg(codigo),
                                                QStringLiteral("PROBINTZIA %1").arg(codigo)});
        provincias << QStringList{codigo, n[0], n[1]};
    }
    listas->add(listaNumerada(provincias), QStringLiteral("PROVINCIAS"));
    listas->add(listaPorCodigo({{"05", "AVILA", "ABILA"}, {"28", "MADRID", "MADRIL"}}),
                QStringLiteral("PROV_SITUACION_2"));
    listas->add(listaNumerada({{"1", "CON REFERENCIA", "ERREFERENTZIAREKIN"},
                               {"2", "CON REFERENCIA EN LISTA", "ZERRENDAN"},
                               {"3", "SIN REFERENCIA", "ERREFERENTZIARIK GABE"},
                               {"4", "EXTRANJERO", "ATZERRIAN"}}),
                QStringLiteral("SITUACION"));
    listas->add(listaPorCodigo({{"ES", "ESPAÑA", "ESPAINIA"}, {"FR", "FRANCIA", "FRANTZIA"},
                                {"PT", "PORTUGAL", "PORTUGAL"}}),
                QStringLiteral("PAISES"));
    listas->add(listaPorCodigo({{"A", "ADQUISICIONES", "EROSKETAK"}, {"B", "ENTREGAS", "EMATEAK"},
                                {"C", "COBROS", "KOBRANTZAK"}, {"D", "ADQUISICIONES PUBLICAS", "D"},
                                {"E", "SUBVENCIONES", "DIRU-LAGUNTZAK"}, {"F", "VIAJES", "BIDAIAK"},
                                {"G", "SEGUROS", "ASEGURUAK"}}),
                QStringLiteral("CLAVEOPERACION"));
    listas->add(listaPorCodigo({{cifSociedad2(), "ENTIDAD", "ERAKUNDEA"}}), QStringLiteral("NIFSENTIDADES"));
    listas->add(kv::Collection::create(), QStringLiteral("MESES"));
    listas->add(kv::Collection::create(), QStringLiteral("ERRORES"));
    return listas;
}

QString conControl(const QString& prefijo8)
{
    const QString candidatos = QStringLiteral("0123456789ABCDEFGHIJKLMNPQRSTVWXYZ");
    for (const QChar c : candidatos) {
        eg41::clsValNIF v(0);
        v.strValor(prefijo8 + c);
        if (v.booVal_Correcto())
            return prefijo8 + c;
    }
    ADD_FAILURE() << "no control character for " << prefijo8.toStdString();
    return prefijo8;
}

QString cifSociedad() { return conControl(QStringLiteral("B1234567")); }
QString cifSociedad2() { return conControl(QStringLiteral("B7654321")); }
QString cifAyuntamiento() { return conControl(QStringLiteral("P4800000")); }

using P = ObjetosPrueba::Propiedad;

ReglasTest::ReglasTest()
    : objetos(std::make_shared<ObjetosPrueba>())
    , listas(listasPrueba())
{
    objetos->definir(QStringLiteral("PRESENTADOR"),
                     {{"NIF", "STR", true, 9}, {"NOMBRE", "STR", true, 40}, {"SIGLAS", "STR", false, 2},
                      {"PROVINCIA", "STR", false, 20}, {"PROVINCIA_COD", "LNG", false, 2}, {"CP", "STR", false, 5},
                      {"TIPO_CONTACTO", "STR", false, 1}, {"NOM_CONTACTO", "STR", false, 40},
                      {"TEL_CONTACTO", "STR", false, 9}, {"NOMBRE_REP", "STR", false, 40},
                      {"CARGO_REP", "STR", false, 20}});
    objetos->definir(QStringLiteral("DECLARANTE"),
                     {{"NIF", "STR", true, 9}, {"NOMBRE", "STR", true, 40}, {"TIPO_CONTACTO", "STR", false, 1},
                      {"NOM_CONTACTO", "STR", false, 40}, {"TEL_CONTACTO", "STR", false, 9},
                      {"NIF_REP", "STR", false, 9}, {"NOMBRE_REP", "STR", false, 40}, {"CARGO_REP", "STR", false, 20}});
    objetos->definir(QStringLiteral("DECLARADO"),
                     {{"NIF", "STR", false, 9}, {"NIF_REP", "STR", false, 9}, {"NOMBRE", "STR", true, 40},
                      {"PROVINCIA_PAIS_COD", "STR", true, 5}, {"PROVINCIA_PAIS", "STR", false, 20},
                      {"CLAVE_OPER", "STR", true, 1}, {"TIPO_OPER", "STR", false, 1},
                      {"IMPORTE_OPER", "CUR", false, 15}, {"IMPORTE_METALICO", "CUR", false, 15},
                      {"IMPORTE_INMU_IVA", "CUR", false, 15}, {"EJ_DEVENGO", "LNG", false, 4}});
    objetos->definir(QStringLiteral("ARRENDAMIENTO"),
                     {{"IMPORTE_OPER", "CUR", true, 15}, {"SITUACION", "LNG", false, 1},
                      {"REFERENCIA_CAT", "STR", false, 25}, {"TIPO_VIA", "STR", false, 5},
                      {"PROVINCIA", "STR", false, 20}, {"PROVINCIA_COD", "LNG", false, 2},
                      {"MUNICIPIO", "STR", false, 30}, {"MUNICIPIO_COD", "STR", false, 5}, {"CP", "STR", false, 5}});
    objetos->definir(QStringLiteral("OTROS"),
                     {{"TOT_DECLARANTES", "LNG", false, 9}, {"TOT_DECLARADOS", "LNG", false, 9},
                      {"IMP_OPER_DEC", "CUR", false, 15}, {"IMP_OPER_ARREN", "CUR", false, 15}});
    const bool ok = gv.booInicializar(objetos, listas, QStringLiteral("PRESENTADOR"), QStringLiteral("DECLARANTE"),
                                      QStringLiteral("DECLARADO"), QStringLiteral("ARRENDAMIENTO"),
                                      QStringLiteral("OTROS"), QStringLiteral("Titulo"));
    EXPECT_TRUE(ok);
}

kv::CollectionPtr ReglasTest::registro(const QString& objeto,
                                       std::initializer_list<std::pair<QString, kv::Variant>> valores) const
{
    kv::CollectionPtr r = objetos->crear(objeto);
    for (const auto& [propiedad, valor] : valores)
        r->set(propiedad, valor);
    return r;
}

kv::CollectionPtr ReglasTest::presentadorCorrecto() const
{
    return registro(QStringLiteral("PRESENTADOR"),
                    {{"NIF", kDni}, {"NOMBRE", "GARCIA LOPEZ JUAN"}, {"SIGLAS", "CL"}, {"PROVINCIA", "ORVANIA"},
                     {"PROVINCIA_COD", std::int32_t(48)}, {"CP", "48001"}, {"TIPO_CONTACTO", "P"},
                     {"NOM_CONTACTO", "JUAN GARCIA"}, {"TEL_CONTACTO", "944000000"}});
}

kv::CollectionPtr ReglasTest::declaranteCorrecto() const
{
    return registro(QStringLiteral("DECLARANTE"),
                    {{"NIF", cifSociedad()}, {"NOMBRE", "ACME SL"}, {"TIPO_CONTACTO", "O"},
                     {"NOM_CONTACTO", "ANA PEREZ"}, {"TEL_CONTACTO", "944111111"}, {"NOMBRE_REP", "ANA PEREZ RUIZ"},
                     {"CARGO_REP", "GERENTE"}});
}

kv::CollectionPtr ReglasTest::declaradoCorrecto() const
{
    return registro(QStringLiteral("DECLARADO"),
                    {{"NIF", kDni2}, {"NOMBRE", "PEREZ RUIZ ANA"}, {"PROVINCIA_PAIS_COD", "48"},
                     {"PROVINCIA_PAIS", "ORVANIA"}, {"CLAVE_OPER", "A"}, {"TIPO_OPER", "N"},
                     {"IMPORTE_OPER", eur("5000")}});
}

kv::CollectionPtr ReglasTest::arrendamientoCorrecto() const
{
    return registro(QStringLiteral("ARRENDAMIENTO"),
                    {{"IMPORTE_OPER", eur("1200")}, {"SITUACION", std::int32_t(1)}, {"REFERENCIA_CAT", "1234567AB1234C0001XY"},
                     {"TIPO_VIA", "V1"}, {"PROVINCIA", "ORVANIA"}, {"PROVINCIA_COD", std::int32_t(48)},
                     {"MUNICIPIO", "BORVAL"}, {"MUNICIPIO_COD", "48020"}, {"CP", "48001"}});
}

} // namespace reglas
