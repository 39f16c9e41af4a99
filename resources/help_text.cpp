// The guide that "&Help..." and F1 show in the help window: how to draw, edit,
// keep, view and run everything, in the program's Italian (Windows-1252). The
// first paragraph and each after a blank line is a heading. What it says of
// each algorithm command comes from the table of those commands, which puts
// the pieces here around its paragraphs and lists.
#include "resources/resources.h"

// Holds the guide's Italian text as constant pieces that the program joins in the order they are
// declared, with its own lists between them. The seams fall inside sentences: kHelpEditing stops
// after "la sorgente di ", the command names follow, and kHelpAlgorithms resumes with ";
// all'inizio è A."; kHelpStepByStep and kHelpStepByStepEnd enclose a second list in the same way.
// The spaces and punctuation at the ends of the pieces are therefore part of the grammar. A
// newline ends a paragraph, and an empty line turns the next paragraph into a heading, so line
// breaks at a seam decide the layout too.
const char kHelpCaption[] = "Guida di Verticello";

// Then the commands that start from the chosen source.
const char kHelpEditing[] =
    "DISEGNARE (menu Edit)\n"
    "Aggiungi Vertice: un clic nell'area bianca pone un vertice. I vertici si chiamano A, B, C... "
    "nell'ordine di creazione, al massimo 26; un clic a meno di 50 pixel da un vertice non ne "
    "aggiunge, e neanche uno cos\xEC vicino alla riga di stato in alto che il vertice la "
    "coprirebbe (un segnale acustico lo dice). Con Snap To Grid il vertice va sul punto pi\xF9 "
    "vicino della griglia di 60 pixel, i cui punti si vedono nell'area bianca.\n"
    "Aggiungi Arco: premere il tasto sinistro su un vertice, trascinare e rilasciare su un altro. "
    "In un grafo pesato si apre \"Peso dell'arco\": scrivere un numero intero, anche negativo, e "
    "premere Invio o OK; un testo che non \xE8 un intero tra -2147483648 e 2147483647 resta nel "
    "campo, con il motivo sotto. Esc, Annulla o la chiusura della finestra non aggiungono l'arco; "
    "Esc "
    "durante il trascinamento lo abbandona.\n"
    "Sposta Vertice: premere su un vertice, trascinarlo e rilasciarlo; gli archi lo seguono. "
    "Rilasciato a meno di 50 pixel da un altro vertice, torna dov'era.\n"
    "Elimina (tasto Canc): un clic su un vertice lo elimina con i suoi archi, e i vertici che lo "
    "seguono scalano di una lettera (eliminato B, C diventa B). Un clic su un arco, sulla sua "
    "linea o sul suo peso, elimina l'arco.\n"
    "Modifica Peso: in un grafo pesato, un clic su un arco riapre \"Peso dell'arco\" con il peso "
    "attuale.\n"
    "Scegli Sorgente: un clic su un vertice lo rende la sorgente di ";

// Then a paragraph for each algorithm command.
const char kHelpAlgorithms[] =
    "; all'inizio \xE8 A.\n"
    "Scegli Destinazione: un clic su un vertice lo rende la destinazione di Dijkstra e Bellmann "
    "Ford, che allora disegnano e danno in un box il cammino minimo fino a esso; eliminato il "
    "vertice, la destinazione non c'\xE8 pi\xF9.\n"
    "Annulla (Ctrl+Z) e Ripeti (Ctrl+Y o Ctrl+Maiusc+Z): ogni modifica del grafo \xE8 un passo.\n"
    "Completa il Grafo: aggiunge tutti gli archi mancanti, con peso 1.\n"
    "\n"
    "COSTRUIRE SENZA DISEGNARE (menu Grafo)\n"
    "Modifica come Testo: il grafo come elenco di archi, uno per riga (\"A B 5\", \"A-B\", "
    "\"A->B 3\"; una lettera sola \xE8 un vertice; # un commento; righe \"orientato\", \"non "
    "orientato\", \"pesato\", \"non pesato\"). Con OK il testo sostituisce gli archi, solo se "
    "ogni riga \xE8 valida. Incolla grafo (Ctrl+Maiusc+V): lo stesso testo, o una matrice "
    "quadrata, "
    "dagli appunti.\n"
    "Matrice di Adiacenza: frecce per la cella, cifre e Invio per il peso, Canc toglie l'arco, "
    "Ctrl+C copia la matrice.\n"
    "Genera: grafi completi, cicli, griglie, casuali e altri; Disponi: in cerchio, a griglia, a "
    "livelli, a forze.\n"
    "Da tastiera: Tab sceglie un vertice; Invio aggiunge un vertice (Aggiungi Vertice); due "
    "lettere aggiungono un arco (Aggiungi Arco); una lettera sceglie la sorgente (Scegli "
    "Sorgente); Canc elimina il vertice scelto (Elimina).\n"
    "\n"
    "IL TIPO DI GRAFO (File > Nuovo Grafo)\n"
    "Orientato o Non Orientato, Pesato o NonPesato. Gli archi orientati sono curve con la freccia "
    "e, se il grafo \xE8 pesato, il peso accanto; quelli non orientati sono linee dritte, con il "
    "peso a fianco della met\xE0 se il grafo \xE8 pesato.\n"
    "\n"
    "I FILE (menu File)\n"
    "Nuovo (Ctrl+N) comincia un grafo vuoto; Apri (Ctrl+O) legge un grafo da un file GraphML o "
    "DOT; "
    "Salva (Ctrl+S) lo scrive nel file da cui viene, Save As (Ctrl+Maiusc+S) in un file nuovo. Il "
    "titolo della finestra mostra il nome del file, con un asterisco se ci sono modifiche non "
    "salvate; prima di perderle il programma chiede se salvarle.\n"
    "Print (Ctrl+P) stampa il grafo come lo mostra la finestra principale, adattato alla pagina. "
    "Esporta immagine scrive il disegno in un file PNG o SVG, Esporta TikZ in un documento "
    "LaTeX, Esporta DOT in un file per Graphviz. Esporta passi, durante una riproduzione Passo a "
    "Passo, scrive un PDF da stampare per la classe: una pagina con il titolo, poi una pagina "
    "per ogni passo, con il disegno, la riga del passo, lo pseudocodice con la riga segnata e i "
    "dati della ricerca.\n"
    "\n"
    "VEDERE TUTTO IL GRAFO (menu Visualizza)\n"
    "Ctrl e la rotellina del mouse ingrandiscono o riducono il disegno intorno al puntatore; "
    "Ingrandisci (Ctrl++) e Riduci (Ctrl+-) intorno al centro della finestra. Adatta alla "
    "finestra (Ctrl+0) mostra tutto il grafo, Dimensione reale (Ctrl+1) torna al 100%. La "
    "rotellina da sola fa scorrere il disegno in verticale, con Maiusc in orizzontale; il tasto "
    "centrale del mouse lo trascina. I comandi valgono per la finestra attiva. La Output Window "
    "si adatta da sola a ogni risultato che non ci starebbe intero, finch\xE9 non la si "
    "ingrandisce a mano. I file, la stampa e l'immagine esportata non cambiano con "
    "l'ingrandimento.\n"
    "\n"
    "GLI ALGORITMI (menu Applicationi)\n"
    "Ogni comando mostra solo il proprio risultato; File > Clear lo cancella, e cos\xEC ogni "
    "modifica del grafo.\n";

// Then the commands that play back, and kHelpStepByStepEnd.
const char kHelpStepByStep[] = "Passo a Passo: quando \xE8 segnato, ";

// Then the submenus' commands, and kHelpClosing.
const char kHelpStepByStepEnd[] =
    " mostrano nella Output Window "
    "un passo della ricerca alla volta: Destra o Spazio va avanti, Sinistra indietro, Home e Fine "
    "al primo e all'ultimo passo, Esc mostra il risultato.\n"
    "Prevedi: quando \xE8 segnato, il Passo a Passo si ferma prima di ogni scelta della ricerca "
    "(il prossimo vertice scoperto, colorato, raggiunto, estratto o preso nella clique, il "
    "prossimo arco preso da Kruskal) e chiede quale sar\xE0: si risponde con un clic sul vertice o "
    "sull'arco nella "
    "Output Window, o con la lettera del vertice (per un arco, le lettere dei suoi due estremi). "
    "La riga dice \"Giusto!\" "
    "o, se la risposta \xE8 sbagliata, la regola con cui la ricerca sceglie; il passo si mostra in "
    "ogni caso, e all'ultimo la riga d\xE0 il numero delle risposte giuste. Destra o Spazio "
    "passano la domanda senza rispondere; il Play si ferma a ogni domanda.\n";

// The leading newline makes the empty line that turns "TASTI" into a heading, as long as the text
// joined before it ends its own last line with a newline. Without it "TASTI" would read as one
// more paragraph of the algorithms' section. The piece ends without a newline because no other
// piece comes after it. Ctrl+Q and F1 are entries of the accelerator table, while the Alt letters
// come from the ampersands in the menu labels, so a change in either place has to be repeated
// here.
const char kHelpClosing[] =
    "\n"
    "TASTI\n"
    "Alt e la lettera sottolineata aprono i menu, anche dalla Output Window; Ctrl+Q esce; F1 "
    "apre questa guida, Esc la chiude. Nella guida le frecce, Pag Su, Pag Gi\xF9, Home e Fine la "
    "fanno scorrere. Nella Output Window, fuori dal Passo a Passo, Esc torna alla finestra "
    "principale.";
