/*
 * Supplies the texts and typefaces on which text recognition is measured: sentences in ten
 * languages, each set tied to the faces it is drawn in and to a time limit. The benchmark draws
 * each face at the sizes from 12 to 18 pixels, two sentences to an image, and moves one sentence
 * on for the next image, wrapping round at the end of the list. The reading is compared with the
 * sentences themselves, so the strings are both the input and the expected answer, and a typing
 * error here counts as a misreading.
 */
#pragma once

#include <QStringList>

namespace quillory {

/// Typefaces of one script, each as a screen may show it: a sans, a serif and a mono or interface face.
struct Faces {
    // Names as the font database lists them: the benchmark throws on a family that is not
    // installed. The position matters too. An image is dark when size plus index is odd, so at 12
    // pixels the first face is drawn light and the second dark. The list must not be empty, as the
    // timing takes an index modulo its size.
    QStringList families;
};

// These also draw the Russian and Ukrainian samples, so a replacement needs Cyrillic as well as
// accented Latin letters. The check for installed families looks at the name alone and would not
// notice missing letters. Five faces at seven sizes make 35 images for a language.
const Faces latinFaces{{"DejaVu Sans", "Inter", "Noto Serif", "Liberation Serif", "DejaVu Sans Mono"}};
// Four faces at seven sizes make 28 images. Chinese and Japanese have lists of their own because
// many characters that share a code point are drawn differently in the two, and a face made for
// one would show the other in unfamiliar shapes.
const Faces chineseFaces{{"Noto Sans CJK SC", "WenQuanYi Micro Hei", "Noto Serif CJK SC", "AR PL UMing CN"}};
// Both scripts of kana and the kanji come from the same face here, so each family has to cover all
// three.
const Faces japaneseFaces{{"Noto Sans CJK JP", "IPAGothic", "Noto Serif CJK JP", "IPAMincho"}};

/// Sentences of one language. Only `measured` is measured; the engine's rules are worked out on `tuning`, so
/// that a figure does not reward a rule made for its own text.
struct Sample {
    // Printed in the names of the figures, and compared with the argument of --only letter for
    // letter, capitals included.
    const char* language;
    // A reference, so samples of one script share a list. It has to name an object that lives as
    // long as the sample, as the constants below do.
    const Faces& faces;
    // Eight sentences let each face meet all of them: its seven images take seven starting points
    // and the sentence after each. The first face begins with sentences 0 and 1, then 1 and 2, and
    // ends with 6 and 7. A longer list would leave some sentences unseen by some faces. The list
    // must not be empty, as its size is a divisor.
    QStringList measured;
    // Takes the place of `measured` under --tuning, for the errors and the timing alike. The two
    // lists must share no sentence, or a rule fitted to this one would improve the measured figure
    // as well.
    QStringList tuning;
    /// A line against a bare call of the engine.
    double timeTarget = 4;
};

// English and Russian get a limit of 1.25 because the bare call they are timed against loads just
// these two languages. The other entries leave the last field out and so get 4: if the bare call
// takes 200 ms, a German line may take 800 ms and an English one 250 ms. For the errors, the two
// lines of an image are joined by a space. The first two English sentences make 44 + 1 + 51 = 96
// characters, so one wrong character in that image is already about 1 percent.
const Sample samples[] = {
    {"English",
     latinFaces,
     {"The morning train was delayed by heavy snow.", "Please save your changes before closing the window.",
      "She ordered 24 books, but only half of them arrived.", "Where did you leave the keys to the garage?",
      "Our office moves to the third floor on Monday.", "Click Continue to install the update (about 12 MB).",
      "He quickly fixed the broken lamp in the kitchen.", "Jane's flight from Boston lands at 7:45 tonight."},
     {"A quiet street runs behind the old market.", "Your password must contain at least 8 characters.",
      "We found three mistakes in the final report.", "Could you send me the photos from last weekend?",
      "The museum opens at 10 a.m. and closes at 6 p.m.", "Remove the battery before cleaning the device.",
      "My brother plays the violin every evening.", "Turn left after the bridge, then go straight."},
     1.25},
    {"Russian",
     latinFaces,
     {"Утренний поезд задержался из-за сильного снега.", "Сохраните изменения, прежде чем закрыть окно.",
      "Она заказала 24 книги, но пришла только половина.", "Где вы оставили ключи от гаража?",
      "Наш офис переезжает на третий этаж в понедельник.",
      "Нажмите «Продолжить», чтобы установить обновление.", "Он быстро починил сломанную лампу на кухне.",
      "Самолёт из Москвы прилетает в 19:45."},
     {"За старым рынком проходит тихая улица.", "Пароль должен содержать не менее 8 символов.",
      "Мы нашли три ошибки в итоговом отчёте.", "Пришлите мне, пожалуйста, фотографии с выходных.",
      "Музей открыт с 10 до 18 часов, кроме среды.", "Выньте батарейку перед чисткой устройства.",
      "Мой брат каждый вечер играет на скрипке.", "После моста поверните налево, затем идите прямо."},
     1.25},
    {"German",
     latinFaces,
     {"Der Frühzug hatte wegen des Schnees Verspätung.",
      "Bitte speichern Sie die Änderungen vor dem Schließen.",
      "Sie bestellte 24 Bücher, doch nur die Hälfte kam an.",
      "Wo hast du die Schlüssel für die Garage gelassen?", "Unser Büro zieht am Montag in den dritten Stock.",
      "Klicken Sie auf Weiter, um das Update zu installieren.",
      "Er reparierte schnell die kaputte Lampe in der Küche.",
      "Größere Dateien lädt man besser über das WLAN."},
     {"Hinter dem alten Markt verläuft eine ruhige Straße.",
      "Das Passwort muss mindestens 8 Zeichen enthalten.", "Wir fanden drei Fehler im endgültigen Bericht.",
      "Könntest du mir die Fotos vom Wochenende schicken?",
      "Das Museum öffnet um 10 Uhr und schließt um 18 Uhr.",
      "Entfernen Sie den Akku vor der Reinigung des Geräts.", "Mein Bruder übt jeden Abend Geige.",
      "Nach der Brücke links abbiegen, dann geradeaus."}},
    {"French",
     latinFaces,
     {"Le train du matin a été retardé par la neige.",
      "Enregistrez vos modifications avant de fermer la fenêtre.",
      "Elle a commandé 24 livres, mais la moitié est arrivée.",
      "Le garçon a laissé les clés près de la forêt.", "Notre bureau déménage au troisième étage lundi.",
      "Cliquez sur Continuer pour installer la mise à jour.",
      "Il a vite réparé la lampe cassée de la cuisine.", "Ça coûte 12 euros, c'est-à-dire presque rien."},
     {"Une rue calme passe derrière le vieux marché.", "Le mot de passe doit contenir au moins 8 caractères.",
      "Nous avons trouvé trois erreurs dans le rapport final.", "Pourrais-tu m'envoyer les photos de samedi?",
      "Le musée ouvre à 10 h et ferme à 18 h.", "Retirez la batterie avant de nettoyer l'appareil.",
      "Mon frère joue du violon chaque soir.", "Après le pont, tournez à gauche puis allez tout droit."}},
    {"Spanish",
     latinFaces,
     {"El tren de la mañana se retrasó por la nieve.", "Guarde los cambios antes de cerrar la aplicación.",
      "Pidió 24 libros, pero solo llegó la mitad.", "¿Dónde dejaste las llaves del garaje?",
      "Nuestra oficina se muda al tercer piso el lunes.", "Pulse Continuar para instalar la actualización.",
      "Él arregló rápido la lámpara rota de la cocina.", "El señor Muñoz llega a las 19:45 desde Málaga."},
     {"Detrás del viejo mercado pasa una calle tranquila.", "La contraseña debe tener al menos 8 caracteres.",
      "Encontramos tres errores en el informe final.", "¿Podrías enviarme las fotos del fin de semana?",
      "El museo abre a las 10 y cierra a las 18 horas.", "Quite la batería antes de limpiar el aparato.",
      "Mi hermano toca el violín todas las noches.", "Después del puente, gire a la izquierda."}},
    {"Italian",
     latinFaces,
     {"Il treno del mattino è in ritardo per la neve.", "Salva le modifiche prima di chiudere la finestra.",
      "Ha ordinato 24 libri, però ne è arrivata solo la metà.", "Perché non hai lasciato le chiavi in città?",
      "Il nostro ufficio si trasferisce al terzo piano lunedì.",
      "Fai clic su Continua per installare l'aggiornamento.",
      "Ha riparato subito la lampada rotta della cucina.", "Il volo da Napoli atterra alle 19:45 di sera."},
     {"Dietro il vecchio mercato passa una strada tranquilla.",
      "La password deve contenere almeno 8 caratteri.", "Abbiamo trovato tre errori nella relazione finale.",
      "Puoi mandarmi le foto del fine settimana?", "Il museo apre alle 10 e chiude alle 18.",
      "Togli la batteria prima di pulire il dispositivo.", "Mio fratello suona il violino ogni sera.",
      "Dopo il ponte gira a sinistra, poi vai dritto."}},
    {"Portuguese",
     latinFaces,
     {"O trem da manhã atrasou por causa da neve.", "Salve as alterações antes de fechar a janela.",
      "Ela encomendou 24 livros, mas só metade chegou.", "Onde você deixou as chaves do portão?",
      "Nosso escritório muda para o terceiro andar na segunda.",
      "Clique em Continuar para instalar a atualização.",
      "Ele consertou rápido a lâmpada quebrada da cozinha.", "O voo de São Paulo chega às 19:45 de hoje."},
     {"Atrás do velho mercado passa uma rua tranquila.", "A senha deve ter pelo menos 8 caracteres.",
      "Encontramos três erros no relatório final.", "Você pode me mandar as fotos do fim de semana?",
      "O museu abre às 10 horas e fecha às 18.", "Retire a bateria antes de limpar o aparelho.",
      "Meu irmão toca violino todas as noites.", "Depois da ponte, vire à esquerda e siga em frente."}},
    {"Ukrainian",
     latinFaces,
     {"Ранковий потяг запізнився через сильний сніг.", "Збережіть зміни, перш ніж закрити вікно.",
      "Вона замовила 24 книжки, але є лише половина.", "Де ви залишили її ключі від гаража?",
      "Наш офіс переїжджає на третій поверх у понеділок.", "Натисніть «Далі», щоб встановити оновлення.",
      "Він швидко полагодив зламану лампу на кухні.", "Літак із Києва прибуває о 19:45."},
     {"За старим ринком проходить тиха вулиця.", "Пароль має містити щонайменше 8 символів.",
      "Ми знайшли три помилки в підсумковому звіті.", "Надішліть мені, будь ласка, фото з вихідних.",
      "Музей відчинено з 10 до 18 години, крім середи.", "Вийміть батарейку перед чищенням пристрою.",
      "Мій брат щовечора грає на скрипці.", "Після мосту поверніть ліворуч, потім ідіть прямо."}},
    {"Chinese",
     chineseFaces,
     {"早上的火车因为大雪晚点了。", "关闭窗口之前，请先保存您的更改。", "她订了很多书，但是只收到了一半。",
      "你把车库的钥匙放在哪里了？", "我们的办公室星期一搬到三楼。", "点击“继续”以安装更新，大约需要两分钟。",
      "他很快就修好了厨房里坏掉的灯。", "从北京来的航班晚上七点四十五分到达。"},
     {"老市场后面有一条安静的街道。", "密码必须至少包含八个字符。", "我们在最终报告中发现了三个错误。",
      "你能把周末的照片发给我吗？", "博物馆上午十点开门，下午六点关门。", "清洁设备之前，请先取出电池。",
      "我哥哥每天晚上都拉小提琴。", "过了桥以后向左转，然后一直往前走。"}},
    {"Japanese",
     japaneseFaces,
     {"朝の電車は大雪のために遅れました。", "ウィンドウを閉じる前に、変更を保存してください。",
      "彼女は本を注文しましたが、半分しか届きませんでした。", "車庫の鍵はどこに置きましたか。",
      "私たちの事務所は月曜日に三階へ移ります。", "「続行」を押すと、更新がインストールされます。",
      "彼は台所の壊れたランプをすぐに直しました。", "東京からの便は午後七時四十五分に着きます。"},
     {"古い市場の裏に静かな通りがあります。", "パスワードは八文字以上にしてください。",
      "最終報告書に三つの誤りが見つかりました。", "週末の写真を送ってもらえますか。",
      "博物館は午前十時に開き、午後六時に閉まります。", "掃除の前に、電池を取り外してください。",
      "兄は毎晩バイオリンを弾いています。", "橋を渡ったら左に曲がり、まっすぐ進んでください。"}},
};

} // namespace quillory
