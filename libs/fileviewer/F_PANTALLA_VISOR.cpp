// F_PANTALLA_VISOR: the filing-file viewer window and its record tree.
#include "F_PANTALLA_VISOR.h"

#include "Controles.h"
#include "F_AVANCE.h"
#include "F_DatoFormat.h"
#include "KUN_BAS_Controles.h"
#include "KUN_FIC.h"
#include "KUN_FINI.h"
#include "ListadoVisor.h"
#include "clsCompresorZip.h"
#include "clsVisor.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace visor {

namespace {

// Runs the viewer window: it reads a filing file line by line, turns each recognised record into a
// tree node, and goes back to the file for the field grid and the listing. Buttons and double
// clicks meet in cmd_Click, which starts a load, a grid, a print or the close. A load empties the
// tree first, then places each record through NodoPadre and registers it through RecordarComoPadre
// for the records after it. Nodes keep only a byte position and a key, so the file last loaded
// must stay readable while the tree is shown.
constexpr int kInfo = platform::vbInformation;
const QString kSeccion = QStringLiteral("Visor");
const QString kClave = QStringLiteral("Fichero");

// Separators go in from the right, so the positions still to be visited do not shift. For 1234567
// the index starts at 4 and then takes 1, giving 1234,567 and then 1,234,567 where the separator
// is a comma. The number must not be negative, since a sign would be counted as a digit.
QString grupos(qint64 n)
{
    // "###,###,###,###,##0": thousands grouped with the locale's character.
    QString d = QString::number(n);
    const QString sep = QLocale().groupSeparator();
    for (int i = static_cast<int>(d.size()) - 3; i > 0; i -= 3)
        d.insert(i, sep);
    return d;
}

} // namespace

F_PANTALLA_VISOR::ElegirFichero& F_PANTALLA_VISOR::fnElegirFichero()
{
    // One function object is shared by every window; the returned reference lets a caller replace
    // it for all of them.
    static ElegirFichero f = [](QWidget* padre, const QString& carpeta, const QStringList& filtros, int seleccion) {
        QFileDialog dlg(padre, QString(), carpeta);
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setFileMode(QFileDialog::ExistingFile);
        dlg.setNameFilters(filtros);
        // An index outside the list is ignored, and the dialog keeps its own initial filter.
        if (seleccion >= 0 && seleccion < filtros.size())
            dlg.selectNameFilter(filtros.at(seleccion));
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return QString();
        return dlg.selectedFiles().constFirst();
    };
    return f;
}

std::function<void(QWidget&)>& F_PANTALLA_VISOR::fnAlMostrarGrid()
{
    static std::function<void(QWidget&)> f;
    return f;
}

// The viewer object is kept as a plain pointer and not owned, so it must outlive the window. All
// controls are built and registered before the captions are loaded.
F_PANTALLA_VISOR::F_PANTALLA_VISOR(clsVisor* p_objVisor, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_objVisor(p_objVisor)
    , m_arbol(new QTreeWidget(this))
    , m_lblFichero(new QLabel(QStringLiteral("..."), this))
{
    setObjectName(QStringLiteral("F_PANTALLA_VISOR"));
    // Integer arithmetic gives a starting size of 699 by 369 pixels.
    resize(8385 / 15 + 140, 4635 / 15 + 60);
    auto& registro = roza::RegistroControles::de(this);
    auto* fra = new QFrame(this);
    fra->setObjectName(QStringLiteral("Fra"));
    registro.registrar(QStringLiteral("Fra"), fra);
    m_arbol->setObjectName(QStringLiteral("Arbol"));
    m_arbol->setHeaderHidden(true);
    m_arbol->setRootIsDecorated(true);
    m_arbol->setUniformRowHeights(true);
    registro.registrar(QStringLiteral("Arbol"), m_arbol);
    m_lblFichero->setObjectName(QStringLiteral("lblFichero"));
    QFont pequena = m_lblFichero->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    m_lblFichero->setFont(pequena);
    m_lblFichero->setTextInteractionFlags(Qt::TextSelectableByMouse);
    registro.registrar(QStringLiteral("lblFichero"), m_lblFichero);

    auto* botones = new QFrame(fra);
    botones->setObjectName(QStringLiteral("fraBotones"));
    botones->setFrameShape(QFrame::StyledPanel);
    registro.registrar(QStringLiteral("fraBotones"), botones);
    auto* rejilla = new QGridLayout(botones);
    // The four rows below fill the eight places between them, pictures in 0 to 3 and plain buttons
    // in 4 to 7, so the loop that connects them meets no null pointer.
    m_cmd.resize(8);
    QStyle* st = style();
    // A desktop theme may have no such icon, in which case the style's own picture stands in.
    QIcon iconoImprimir = QIcon::fromTheme(QStringLiteral("document-print"));
    if (iconoImprimir.isNull())
        iconoImprimir = st->standardIcon(QStyle::SP_FileDialogDetailedView);
    // Per row: the picture button, its caption label and the plain button, their common code.
    struct Fila {
        int imagen, etiqueta, texto;
        const char* codigo;
        QIcon icono;
    };
    // The numbers do not run in parallel: close has picture 3, label 2 and button 6, while print
    // has picture 2, label 3 and button 7. The cases in cmd_Click depend on these pairs, so both
    // places must change together.
    const Fila filas[] = {{0, 0, 4, "M_LBLBUSCAR", st->standardIcon(QStyle::SP_DialogOpenButton)},
                          {1, 1, 5, "M_LBLMOSTRAR", st->standardIcon(QStyle::SP_FileDialogContentsView)},
                          {3, 2, 6, "M_LBLSALIR", st->standardIcon(QStyle::SP_DialogCloseButton)},
                          {2, 3, 7, "M_LBLIMPRIMIR", iconoImprimir}};
    int f = 0;
    for (const Fila& fila : filas) {
        auto* imagen = new QToolButton(botones);
        imagen->setIcon(fila.icono);
        imagen->setIconSize(QSize(24, 24));
        imagen->setAutoRaise(true);
        auto* etiqueta = new QLabel(botones);
        etiqueta->setProperty("Tag", QString::fromLatin1(fila.codigo));
        // The plain button shows the caption; the label keeps it for the registry.
        etiqueta->hide();
        auto* texto = new QPushButton(botones);
        texto->setProperty("Tag", QString::fromLatin1(fila.codigo));
        texto->setMinimumWidth(100);
        m_cmd[fila.imagen] = imagen;
        m_cmd[fila.texto] = texto;
        registro.registrar(QStringLiteral("cmd"), fila.imagen, imagen);
        registro.registrar(QStringLiteral("Lbl"), fila.etiqueta, etiqueta);
        registro.registrar(QStringLiteral("cmd"), fila.texto, texto);
        // The print row stands apart from the other three.
        if (fila.imagen == 2)
            rejilla->setRowMinimumHeight(f++, 24);
        rejilla->addWidget(imagen, f, 0);
        rejilla->addWidget(texto, f, 1);
        ++f;
    }
    // The row counter is 5 here: three rows at 0 to 2, the 24-pixel gap at 3 and print at 4. The
    // stretch below takes the spare height and keeps the buttons at the top.
    rejilla->setRowStretch(f, 1);
    // The index is captured by value, so each button reports its own number and not the final
    // value of the loop.
    for (int i = 0; i < 8; ++i)
        connect(m_cmd[i], &QAbstractButton::clicked, this, [this, i] { cmd_Click(i); });

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(m_arbol, 1);
    izquierda->addWidget(m_lblFichero);
    auto* principal = new QHBoxLayout(fra);
    principal->addLayout(izquierda, 1);
    principal->addWidget(botones);
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->addWidget(fra);
    // A double click takes the same path as the show button, including its error trap.
    connect(m_arbol, &QTreeWidget::itemDoubleClicked, this, [this] { cmd_Click(1); });

    // Form_Load: captions, then the remembered file in the label when it still exists.
    vb::Trap trap(QStringLiteral("Form load"));
    trap.step([&] {
        if (!m_objVisor)
            throw vb::Error(vb::errObjectNotSet);
        m_objVisor->objGesMsg->CargarMensajes(this, QStringLiteral("M_FRM_ARCHIVOS"));
    });
    trap.step([&] {
        const QString ultimo = vb::Trim(kun::strLeerINI(kv::Variant(m_objVisor->strFicheroConfiguracion), kSeccion, kClave, QString()));
        // When the remembered file is gone the label keeps its "..." placeholder.
        if (!ultimo.isEmpty() && kun::booExisteFichero(ultimo))
            m_lblFichero->setText(ultimo);
    });
}

// Defined here and not in the header, because there QTemporaryDir is only forward declared and
// unique_ptr needs the complete type to delete it.
F_PANTALLA_VISOR::~F_PANTALLA_VISOR() = default;

QAbstractButton* F_PANTALLA_VISOR::cmd(int p_intIndice) const
{
    // An index outside the array gives null instead of an out-of-range access.
    return p_intIndice >= 0 && p_intIndice < m_cmd.size() ? m_cmd.at(p_intIndice) : nullptr;
}

long F_PANTALLA_VISOR::lngLongitudCampo(const QString& p_strTipo, long p_lngLongitud) const
{
    // The namespace qualifier is essential: without it the name would resolve to this member,
    // which would call itself without end.
    return visor::lngLongitudCampo(p_strTipo, p_lngLongitud);
}

QString F_PANTALLA_VISOR::strMensaje(const QString& p_strCodigo) const
{
    return m_objVisor->objGesMsg->strMensaje(p_strCodigo);
}

void F_PANTALLA_VISOR::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show starts a load; hiding the window and showing it again leaves the tree as
    // it is.
    if (!m_booActivado) {
        m_booActivado = true;
        // The first file loads once the window is on screen.
        QTimer::singleShot(0, this, [this] { PrimeraActivacion(); });
    }
}

void F_PANTALLA_VISOR::PrimeraActivacion()
{
    vb::Trap trap(QString{});
    trap.step([&] {
        // The "..." placeholder is not empty either, so it passes this test and is stopped by the
        // file check in CargarArbol.
        if (!m_lblFichero->text().isEmpty())
            CargarConControlesDeshabilitados(m_lblFichero->text());
    });
}

void F_PANTALLA_VISOR::CargarConControlesDeshabilitados(const QString& p_strRuta)
{
    // The flag goes up before anything else because loading processes events, and closeEvent
    // relies on it to refuse a close in the middle of a load.
    m_booOcupado = true;
    kv::Collection estados;
    // The control states are saved here and put back after the load, so a control that was already
    // disabled beforehand is not left enabled by it.
    kun::AlmacenarEstadoControles(this, estados, true);
    CargarArbol(p_strRuta);
    kun::RestaurarEstadoControles(this, estados);
    m_booOcupado = false;
}

void F_PANTALLA_VISOR::cmd_Click(int p_intIndice)
{
    vb::Trap trap(QStringLiteral("Click Boton"));
    trap.step([&] {
        switch (p_intIndice) {
        case 0:
        case 4: {
            const QString ruta = strBuscarArchivo(m_lblFichero->text());
            if (!ruta.isEmpty()) {
                // The label is set before the load because strFicheroLeido takes the path of a
                // plain file from it; the grid and the listing would otherwise read a different
                // file from the one in the tree. A cancelled dialog changes neither label nor
                // tree.
                m_lblFichero->setText(ruta);
                CargarConControlesDeshabilitados(ruta);
            }
            break;
        }
        case 1:
        case 5:
            MostrarRegistro();
            break;
        case 2:
        case 7:
            Imprimir();
            break;
        case 3:
        case 6:
            close();
            break;
        default:
            break;
        }
    });
}

QString F_PANTALLA_VISOR::strBuscarArchivo(const QString& p_strRuta)
{
    vb::Trap trap(QStringLiteral("Buscar Archivo"));
    QString elegido;
    trap.step([&] {
        // The dialog opens in the folder of the current file, or in the program's folder when the
        // label gives none.
        QString carpeta = kun::strExtraerRuta(p_strRuta, false);
        if (carpeta.isEmpty())
            carpeta = QCoreApplication::applicationDirPath();
        const QString internet = m_objVisor->strMascaraFicInternet;
        const QString disquete = m_objVisor->strMascaraFicDisquete;
        const QStringList filtros{strMensaje(QStringLiteral("M_TIPO_INT")) + QStringLiteral(" (") + internet + QLatin1Char(')'),
                                  strMensaje(QStringLiteral("M_TIPO_DIS")) + QStringLiteral(" (") + disquete + QLatin1Char(')')};
        // The index 1 preselects the second filter, the one built from strMascaraFicDisquete.
        elegido = fnElegirFichero()(this, carpeta, filtros, 1);
    });
    // An error counts as a cancel: the caller gets an empty path and loads nothing.
    return trap.ok() ? elegido : QString();
}

// Runs before every load and at close. A second call in a row finds an empty name and a null
// folder, and has nothing left to remove.
void F_PANTALLA_VISOR::BorrarFicheroXML()
{
    if (!m_strFicheroXML.isEmpty())
        QFile::remove(m_strFicheroXML);
    m_strFicheroXML.clear();
    // Each load unpacks into a folder of its own, removed with everything in it.
    m_carpetaZip.reset();
}

QString F_PANTALLA_VISOR::strFicheroLeido() const
{
    // For an unpacked file the label still shows the archive, so the path must come from the
    // member; it is empty once BorrarFicheroXML has run.
    return m_booInternet ? m_strFicheroXML : vb::Trim(m_lblFichero->text());
}

void F_PANTALLA_VISOR::VaciarArbol()
{
    vb::Trap trap(QStringLiteral("Clear Arbol"));
    // With no nodes there is nothing to clear, and the progress window is never created.
    if (m_arbol->topLevelItemCount() == 0)
        return;
    gpre::F_AVANCE avance(this);
    trap.step([&] {
        avance.setStrTitulo(strMensaje(QStringLiteral("M_VACIADO_PANTALLA")));
        avance.setStrCancelar(strMensaje(QStringLiteral("M_CANCELAR")));
        avance.lngMinimo = 1;
        avance.lngMaximo = 100;
        avance.lngIncremento = 50;
        avance.booAutoIncremento = true;
        avance.booAutoReverse = true;
        avance.Mostrar();
        avance.Avanzar(strMensaje(QStringLiteral("M_ESPERE")));
    });
    trap.step([&] {
        // Clearing the tree deletes its items, so the key map must be emptied with it or it would
        // keep pointers to deleted nodes.
        m_arbol->clear();
        m_nodos.clear();
    });
    trap.step([&] { avance.Descargar(true); });
    // Pending events run here, inside a load; m_booOcupado is already set, so a close request
    // among them is refused.
    QCoreApplication::processEvents();
}

// Works in a fixed order: drop the previous unpacked file, empty the tree, remember the path,
// unpack if needed, reset the parent bookkeeping, then read. Leaving early at any step before the
// reading leaves an empty tree.
void F_PANTALLA_VISOR::CargarArbol(const QString& p_strRutaDada)
{
    vb::Trap trap(QStringLiteral("Cargar Arbol"));
    BorrarFicheroXML();
    const QString ruta = vb::Trim(p_strRutaDada);
    VaciarArbol();
    if (!kun::booExisteFichero(ruta))
        return;
    // The path is stored before the file is read, so a file that exists but then fails to load is
    // still the one offered at the next opening.
    kun::EscribirINI(m_objVisor->strFicheroConfiguracion, kSeccion, kClave, ruta);
    m_booInternet = false;
    QString leido = ruta;
    const QString extension = vb::UCase(vb::Trim(kun::strExtraerExtension(ruta)));
    const QString extensionInternet = vb::UCase(vb::Trim(kun::strExtraerExtension(m_objVisor->strMascaraFicInternet)));
    // Both sides are in upper case, so a file ending in .ZIP matches a mask of *.zip. A mask
    // without an extension turns unpacking off.
    if (!extensionInternet.isEmpty() && extension == extensionInternet) {
        bool ok = false;
        trap.step([&] {
            // QTemporaryDir replaces the XXXXXX with characters that make the name unique, so two
            // windows do not share a folder.
            m_carpetaZip = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/visor-XXXXXX"));
            if (!m_carpetaZip->isValid())
                throw vb::Error(vb::errPathFileAccess);
            gdll::clsCompresorZip zip;
            zip.strPassword = m_objVisor->strClaveArchivo();
            if (zip.booDescomprimir(ruta, m_carpetaZip->path())) {
                m_strFicheroXML = zip.strArchivo(1);
                m_booInternet = true;
                ok = !m_strFicheroXML.isEmpty();
            }
        });
        // Reached with false after an exception, a failed unpacking or an empty member name; the
        // folder is dropped and the tree stays empty.
        if (!ok) {
            m_carpetaZip.reset();
            return;
        }
        leido = m_strFicheroXML;
    }
    auto& tipos = *m_objVisor->objGesTipos;
    tipos.booFicheroColectivo = false;
    // A parent's last node belongs to the file it was read from: every load starts from none.
    tipos.LimpiarUltimasInserciones();
    // These pointers refer to nodes the tree has already deleted. They must go before the loop
    // below, where they are looked up.
    m_padresPorCampos.clear();
    QFile fichero(leido);
    qint64 tamano = 0;
    if (!trap.step([&] {
            tamano = QFileInfo(leido).size();
            if (!fichero.open(QIODevice::ReadOnly))
                throw vb::Error(vb::errFileNotFound);
        }))
        return;
    gpre::F_AVANCE avance(this);
    trap.step([&] {
        avance.setStrTitulo(strMensaje(QStringLiteral("M_CONFIGURACION")));
        avance.lngMinimo = 1;
        // Sizes beyond 2147483647 bytes are capped first, so the cast to 32 bits cannot overflow.
        avance.lngMaximo = static_cast<std::int32_t>(qMin<qint64>(tamano, std::numeric_limits<std::int32_t>::max()));
        avance.booHabilitarCancelar = true;
        avance.setStrCancelar(strMensaje(QStringLiteral("M_CANCELAR")));
        avance.Mostrar();
    });
    qint64 leidos = 0;
    int contador = 0;
    // One picture for every node, made once.
    const QIcon iconoNodo = style()->standardIcon(QStyle::SP_FileIcon);
    const QString total = grupos(tamano);
    // Reading stops at the end of the file, on Cancel or once the trap holds an error. Nodes
    // already placed stay in the tree.
    while (!fichero.atEnd() && trap.ok()) {
        if (avance.booCancelarPulsado)
            break;
        // Positions count from 1 and are taken before the line is read. If the first line has 100
        // bytes plus CR and LF, the first record is at 1 and the second at 103; MostrarRegistro
        // subtracts the 1 again before it seeks.
        const qint64 posicion = fichero.pos() + 1;
        QByteArray bytes = fichero.readLine();
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        // Two bytes are assumed for each line end, and the sum is capped at the file size. For two
        // lines of 100 bytes with no line end after the second, the size is 202 and the sum would
        // reach 204.
        leidos = qMin(tamano, leidos + bytes.size() + 2);
        avance.Incrementar(static_cast<double>(bytes.size() + 2), grupos(leidos) + QStringLiteral(" / ") + total + QStringLiteral(" Bytes."));
        QString linea = cp1252::decode(bytes);
        if (m_booInternet)
            linea = strRegistroXML(linea);
        if (linea.isEmpty())
            continue;
        // Lines of no known type are skipped without using up a number, so keys stay consecutive.
        const QString tipo = m_objVisor->strObtenerFormato(linea);
        if (tipo.isEmpty())
            continue;
        trap.step([&] {
            // The first recognised record alone decides this, since the counter rises only after
            // the test. RecordarComoPadre reads the result to choose between the two parent types.
            if (contador == 0 && m_objVisor->booExclusivoColectivas(tipo))
                tipos.booFicheroColectivo = true;
        });
        ++contador;
        const QString clave = QStringLiteral("K_") + QString::number(contador);
        const QString texto = m_objVisor->strObtenerDescripcion(tipo) + QStringLiteral(": ")
            + vb::Trim(m_objVisor->strObtenerValorCampo(linea, m_objVisor->strObtenerCampoContenido(tipo)));
        const QString padre = m_objVisor->strObtenerTipoPadre(tipo);
        trap.step([&] {
            QTreeWidgetItem* nodo = nullptr;
            if (padre == QLatin1String("RAIZ")) {
                nodo = new QTreeWidgetItem(m_arbol);
            } else {
                bool raiz = false;
                // Three outcomes are possible: top of the tree when the flag comes back true, a
                // node to hang under, or null, which raises the error below.
                QTreeWidgetItem* superior = NodoPadre(tipo, padre, linea, raiz);
                if (raiz) {
                    nodo = new QTreeWidgetItem(m_arbol);
                } else {
                    // The tree refuses a parent key it does not hold.
                    if (!superior)
                        throw vb::Error(35601, QStringLiteral("No se encontró el elemento"));
                    nodo = new QTreeWidgetItem(superior);
                    superior->setExpanded(true);
                }
            }
            nodo->setText(0, texto);
            // The first role holds the byte position that MostrarRegistro seeks to, the next one
            // the key that NodoPadre and RecordarComoPadre use to tell apart parents under
            // different nodes.
            nodo->setData(0, Qt::UserRole, posicion);
            nodo->setData(0, Qt::UserRole + 1, clave);
            nodo->setIcon(0, iconoNodo);
            nodo->setExpanded(true);
            m_nodos.insert(clave, nodo);
            // Done after NodoPadre has run, so a record cannot find itself as the latest of its
            // type.
            tipos.setStrValorUltimaInsercion(tipo, clave);
            RecordarComoPadre(tipo, nodo, linea);
        });
    }
    fichero.close();
    avance.Descargar(false);
}

namespace {

// The key under which a parent record is found by the values it shares with its children.
QString clavePadre(const QString& tipoPadre, const QString& claveSuperior, const QStringList& valores)
{
    // The separator keeps the parts distinct: the values 1 and 23 would otherwise give the same
    // key as 12 and 3.
    return tipoPadre + QChar(0x1F) + claveSuperior + QChar(0x1F) + valores.join(QChar(0x1F));
}

} // namespace

QStringList F_PANTALLA_VISOR::lstValoresCampos(const QString& p_strLinea, const QStringList& p_lstCampos) const
{
    QStringList valores;
    // Blank values stay in the list as empty strings, so both callers can see that a field is
    // missing and skip the match.
    for (const QString& campo : p_lstCampos)
        valores << vb::Trim(m_objVisor->strObtenerValorCampo(p_strLinea, campo));
    return valores;
}

QTreeWidgetItem* F_PANTALLA_VISOR::NodoPadre(const QString& p_strTipo, const QString& p_strPadre, const QString& p_strLinea,
                                             bool& p_booRaiz)
{
    p_booRaiz = false;
    auto& tipos = *m_objVisor->objGesTipos;
    // An unknown key yields null, which is what the caller receives when no record of the parent
    // type has come yet.
    QTreeWidgetItem* ultimo = m_nodos.value(tipos.strValorUltimaInsercion(p_strPadre));
    if (!tipos.colTipos.contains(p_strTipo) || tipos.colTipos.item(p_strTipo).lstCamposPadre.isEmpty())
        return ultimo;
    // A record that names its parent (a rental its party) hangs under the record of the parent
    // type, within the same record above both, that holds the same values: the file may write
    // it after later records of that type. When it cannot be told, it hangs one level up.
    const QString superior = m_objVisor->strObtenerTipoPadre(p_strPadre);
    QTreeWidgetItem* nodoSuperior = nullptr;
    // This is only the fallback; a match by values further down sets the flag back to false.
    if (superior == QLatin1String("RAIZ") || superior.isEmpty())
        p_booRaiz = true;
    else
        nodoSuperior = m_nodos.value(tipos.strValorUltimaInsercion(superior));
    const QStringList valores = lstValoresCampos(p_strLinea, tipos.colTipos.item(p_strTipo).lstCamposPadre);
    if (!valores.contains(QString())) {
        // With no node above, the key part is empty, just as RecordarComoPadre writes it for a
        // node at the top of the tree.
        const QString claveSuperior = nodoSuperior ? nodoSuperior->data(0, Qt::UserRole + 1).toString() : QString();
        // Suppose K_1 holds two possible parents, K_2 with value A and K_3 with value B. A record
        // naming A goes under K_2 although K_3 is the latest; one naming C finds nothing and goes
        // under K_1.
        if (QTreeWidgetItem* propio = m_padresPorCampos.value(clavePadre(p_strPadre, claveSuperior, valores))) {
            p_booRaiz = false;
            return propio;
        }
    }
    return nodoSuperior;
}

void F_PANTALLA_VISOR::RecordarComoPadre(const QString& p_strTipo, QTreeWidgetItem* p_nodo, const QString& p_strLinea)
{
    const auto& tipos = *m_objVisor->objGesTipos;
    const QString claveSuperior = p_nodo->parent() ? p_nodo->parent()->data(0, Qt::UserRole + 1).toString() : QString();
    // Child types may name different fields, so one node can be stored under several keys, one for
    // each set of values.
    for (const ClsTipo& hijo : tipos.colTipos.tipos()) {
        const QString padre = tipos.booFicheroColectivo ? hijo.strTipoPadreColectivo : hijo.strTipoPadreIndividual;
        if (hijo.lstCamposPadre.isEmpty() || padre.compare(p_strTipo, Qt::CaseInsensitive) != 0)
            continue;
        const QStringList valores = lstValoresCampos(p_strLinea, hijo.lstCamposPadre);
        // The parent type is written as the child type spells it, because the comparison above
        // ignores case but the hash does not. A later record with the same key replaces the
        // earlier one, so children that follow go under the newer node.
        if (!valores.contains(QString()))
            m_padresPorCampos.insert(clavePadre(padre, claveSuperior, valores), p_nodo);
    }
}

void F_PANTALLA_VISOR::MostrarRegistro()
{
    QTreeWidgetItem* nodo = m_arbol->currentItem();
    // A tree can have a current item that is not selected, so both are tested.
    if (!nodo || !nodo->isSelected()) {
        platform::MsgBox(strMensaje(QStringLiteral("M_ERR_TREE")), kInfo, windowTitle());
        m_arbol->setFocus();
        return;
    }
    QFile fichero(strFicheroLeido());
    if (!fichero.open(QIODevice::ReadOnly)) {
        platform::MsgBox(vb::errorDescription(vb::errFileNotFound), kInfo, QStringLiteral("Click Boton"));
        m_arbol->setFocus();
        return;
    }
    fichero.seek(nodo->data(0, Qt::UserRole).toLongLong() - 1);
    QByteArray bytes = fichero.readLine();
    fichero.close();
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    QString linea = cp1252::decode(bytes);
    // The line goes through the same steps as in CargarArbol, so the grid receives the text the
    // node was built from.
    if (m_booInternet)
        linea = strRegistroXML(linea);
    F_DatoFormat grid(this);
    grid.objVisor = m_objVisor;
    grid.strNombre = nodo->text(0);
    grid.strRegistro = linea;
    // exec blocks until the grid closes, so the hook is queued beforehand and runs inside the
    // grid's own event loop.
    if (fnAlMostrarGrid())
        QTimer::singleShot(0, &grid, [&grid] { fnAlMostrarGrid()(grid); });
    grid.exec();
    m_arbol->setFocus();
}

QStringList F_PANTALLA_VISOR::lstLineasListado()
{
    QStringList out;
    for (const LineaListado& l : ComponerListado(*m_objVisor, strFicheroLeido(), m_booInternet))
        out << l.strTexto;
    return out;
}

void F_PANTALLA_VISOR::Imprimir()
{
    if (m_arbol->topLevelItemCount() == 0)
        return;
    // The lines are laid out to the width of the page they print on.
    const int ancho = intCaracteresPorLinea(static_cast<int>(m_objVisor->lngTamano));
    // The listing is composed from the file and not from the nodes, so the file must still be on
    // disk.
    ImprimirListado(ComponerListado(*m_objVisor, strFicheroLeido(), m_booInternet, ancho));
}

void F_PANTALLA_VISOR::closeEvent(QCloseEvent* event)
{
    // During a load the file is being read and nodes are being added; closing now would remove the
    // unpacked file under the reader.
    if (m_booOcupado) {
        event->ignore();
        return;
    }
    BorrarFicheroXML();
    // The flag drops before the signal goes out, so a receiver that asks booActivo gets false.
    m_booActivo = false;
    event->accept();
    emit inactivo();
}

} // namespace visor
