#!/usr/bin/env python3
"""Writes the look-up tables of the calculator (calculator/resources/Baase/*.db).

Each table is Windows-1251 text with CR LF line ends, one record a line, fields separated by
blanks; a field holding blanks is written in double quotes (a quote inside is doubled).

SMD.db        marking code, type, manufacturer, kind, package, further information
Tranzistor.db foreign transistor, domestic equivalents
Mikrosxem.db  foreign integrated circuit, domestic equivalents

Only entries taken from manufacturers' marking tables and the long-standing equivalence lists
are written here; a row is added only when the fact is known, never to fill the table up.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'calculator', 'resources', 'Baase')


def field(text):
    if text == '' or any(c <= ' ' or c == '"' for c in text):
        return '"' + text.replace('"', '""') + '"'
    return text


def write(name, records):
    seen = set()
    lines = []
    for rec in records:
        line = ' '.join(field(f) for f in rec)
        if line in seen:
            sys.exit(f'{name}: repeated record {line}')
        seen.add(line)
        lines.append(line)
    counts = {len(r) for r in records}
    if len(counts) != 1:
        sys.exit(f'{name}: records differ in field count {counts}')
    data = ('\r\n'.join(lines) + '\r\n').encode('cp1251')
    with open(os.path.join(OUT, name), 'wb') as f:
        f.write(data)
    print(f'{name}: {len(records)} records')


# ----------------------------------------------------------------------------------------------
# SMD markings
# ----------------------------------------------------------------------------------------------
smd = []


def add(code, name, maker, kind, package, info):
    smd.append((code, name, maker, kind, package, info))


HFE = {'A': 'h21э 110-220', 'B': 'h21э 200-450', 'C': 'h21э 420-800'}
# General-purpose transistors: type -> (kind, voltage, note); gain groups A, B, C.
BC8 = {
    'BC846': ('NPN', '65 В', ''), 'BC847': ('NPN', '45 В', ''), 'BC848': ('NPN', '30 В', ''),
    'BC849': ('NPN', '30 В', 'малошумящий'), 'BC850': ('NPN', '45 В', 'малошумящий'),
    'BC856': ('PNP', '65 В', ''), 'BC857': ('PNP', '45 В', ''), 'BC858': ('PNP', '30 В', ''),
    'BC859': ('PNP', '30 В', 'малошумящий'), 'BC860': ('PNP', '45 В', 'малошумящий'),
}
BC8_CODES = {
    'BC846A': '1A', 'BC846B': '1B',
    'BC847A': '1E', 'BC847B': '1F', 'BC847C': '1G',
    'BC848A': '1J', 'BC848B': '1K', 'BC848C': '1L',
    'BC849B': '2B', 'BC849C': '2C',
    'BC850B': '2F', 'BC850C': '2G',
    'BC856A': '3A', 'BC856B': '3B',
    'BC857A': '3E', 'BC857B': '3F', 'BC857C': '3G',
    'BC858A': '3J', 'BC858B': '3K', 'BC858C': '3L',
    'BC859B': '4B', 'BC859C': '4C',
    'BC860B': '4F', 'BC860C': '4G',
}
# Types made by more than one maker under the same code: the common series only.
COMMON_BC8 = ['BC846A', 'BC846B', 'BC847A', 'BC847B', 'BC847C', 'BC848A', 'BC848B', 'BC848C',
              'BC856A', 'BC856B', 'BC857A', 'BC857B', 'BC857C', 'BC858A', 'BC858B', 'BC858C']


def bc8_info(name):
    kind, volts, note = BC8[name[:5]]
    parts = [f'{volts}, 100 мА', HFE[name[5]]]
    if note:
        parts.append(note)
    return kind, ', '.join(parts)


for name, code in BC8_CODES.items():
    kind, info = bc8_info(name)
    add(code, name, 'Nexperia', kind, 'SOT-23', info)
for name in COMMON_BC8:
    kind, info = bc8_info(name)
    add(BC8_CODES[name], name + 'W', 'Nexperia', kind, 'SOT-323', info)
    add(BC8_CODES[name], name + 'LT1', 'onsemi', kind, 'SOT-23', info)
    add(BC8_CODES[name] + 's', name, 'Infineon', kind, 'SOT-23', info + ', буква s - знак изготовителя')

GROUP = {'16': 'h21э 100-250', '25': 'h21э 160-400', '40': 'h21э 250-600'}
BC8X7 = {'BC807': ('PNP', '45 В', '5A', '5B', '5C'), 'BC808': ('PNP', '25 В', '5E', '5F', '5G'),
         'BC817': ('NPN', '45 В', '6A', '6B', '6C'), 'BC818': ('NPN', '25 В', '6E', '6F', '6G')}
for base, (kind, volts, c16, c25, c40) in BC8X7.items():
    for group, code in (('16', c16), ('25', c25), ('40', c40)):
        info = f'{volts}, 500 мА, {GROUP[group]}'
        add(code, f'{base}-{group}', 'Nexperia', kind, 'SOT-23', info)
        if base in ('BC807', 'BC817'):
            add(code, f'{base}-{group}LT1', 'onsemi', kind, 'SOT-23', info)
            add(code + 's', f'{base}-{group}', 'Infineon', kind, 'SOT-23', info + ', буква s - знак изготовителя')

for code, name, kind in (('C1', 'BCW29', 'PNP'), ('C2', 'BCW30', 'PNP'), ('D1', 'BCW31', 'NPN'),
                         ('D2', 'BCW32', 'NPN'), ('D3', 'BCW33', 'NPN')):
    add(code, name, 'Nexperia', kind, 'SOT-23', '100 мА, общего применения')
for letter in 'ABCD':
    add('A' + letter + 's', 'BCW60' + letter, 'Infineon', 'NPN', 'SOT-23', '32 В, 100 мА, группа ' + letter + ', буква s - знак изготовителя')
    add('B' + letter + 's', 'BCW61' + letter, 'Infineon', 'PNP', 'SOT-23', '32 В, 100 мА, группа ' + letter + ', буква s - знак изготовителя')
for letter in 'GHJK':
    add('A' + letter, 'BCX70' + letter, 'Nexperia', 'NPN', 'SOT-23', '45 В, 100 мА, группа ' + letter)
    add('B' + letter, 'BCX71' + letter, 'Nexperia', 'PNP', 'SOT-23', '45 В, 100 мА, группа ' + letter)
for code, name, kind, info in (('T1', 'BCX17', 'PNP', '45 В, 500 мА'), ('T2', 'BCX18', 'PNP', '25 В, 500 мА'),
                               ('U1', 'BCX19', 'NPN', '45 В, 500 мА'), ('U2', 'BCX20', 'NPN', '25 В, 500 мА')):
    add(code, name, 'Nexperia', kind, 'SOT-23', info)

# Medium-power transistors in SOT-89: type -> codes of the plain, -10 and -16 versions.
BCX5 = {'BCX51': ('PNP', '45 В', 'AA', 'AC', 'AD'), 'BCX52': ('PNP', '60 В', 'AE', 'AG', 'AM'),
        'BCX53': ('PNP', '80 В', 'AH', 'AK', 'AL'), 'BCX54': ('NPN', '45 В', 'BA', 'BC', 'BD'),
        'BCX55': ('NPN', '60 В', 'BE', 'BG', 'BM'), 'BCX56': ('NPN', '80 В', 'BH', 'BK', 'BL')}
for base, (kind, volts, plain, g10, g16) in BCX5.items():
    for suffix, code in (('', plain), ('-10', g10), ('-16', g16)):
        info = f'{volts}, 1 А'
        if suffix:
            info += ', группа ' + suffix[1:]
        add(code, base + suffix, 'Diodes Inc.', kind, 'SOT-89', info)
        add(code, base + suffix, 'Nexperia', kind, 'SOT-89', info)

MMBT = (('1AM', 'MMBT3904', 'NPN', '40 В, 200 мА'), ('2A', 'MMBT3906', 'PNP', '40 В, 200 мА'),
        ('1P', 'MMBT2222A', 'NPN', '40 В, 600 мА'), ('2F', 'MMBT2907A', 'PNP', '60 В, 600 мА'),
        ('2X', 'MMBT4401', 'NPN', '40 В, 600 мА'), ('2T', 'MMBT4403', 'PNP', '40 В, 600 мА'),
        ('2L', 'MMBT5401', 'PNP', '150 В, 600 мА, высоковольтный'),
        ('G1', 'MMBT5551', 'NPN', '160 В, 600 мА, высоковольтный'),
        ('1D', 'MMBTA42', 'NPN', '300 В, 500 мА, высоковольтный'),
        ('2D', 'MMBTA92', 'PNP', '300 В, 500 мА, высоковольтный'),
        ('1GM', 'MMBTA06', 'NPN', '80 В, 500 мА'), ('2GM', 'MMBTA56', 'PNP', '80 В, 500 мА'),
        ('1N', 'MMBTA14', 'NPN', '30 В, 300 мА, составной (Дарлингтон)'))
for code, name, kind, info in MMBT:
    add(code, name, 'onsemi', kind, 'SOT-23', info)
add('AM', 'MMBT3904WT1', 'onsemi', 'NPN', 'SC-70', '40 В, 200 мА, MMBT3904 в корпусе SC-70 (SOT-323)')
add('2A', 'MMBT3906WT1', 'onsemi', 'PNP', 'SC-70', '40 В, 200 мА, MMBT3906 в корпусе SC-70 (SOT-323)')

for code, name, info in (('A6', 'BAS16', 'импульсный диод'),
                         ('A7', 'BAV99', 'два импульсных диода последовательно'),
                         ('A1', 'BAW56', 'два импульсных диода, общий анод'),
                         ('A4', 'BAV70', 'два импульсных диода, общий катод')):
    add(code, name, 'Nexperia', 'Диод', 'SOT-23', info)
    add(code, name + 'LT1', 'onsemi', 'Диод', 'SOT-23', info)
for code, name in (('JP', 'BAS19'), ('JR', 'BAS20'), ('JS', 'BAS21')):
    add(code, name, 'Nexperia', 'Диод', 'SOT-23', 'высоковольтный импульсный диод')
for base, volts, codes in (('BAS40', '40 В', ('43', '44', '45', '46')), ('BAS70', '70 В', ('73', '74', '75', '76'))):
    for suffix, code, how in (('', codes[0], 'один диод'), ('-04', codes[1], 'два диода последовательно'),
                              ('-05', codes[2], 'два диода, общий катод'), ('-06', codes[3], 'два диода, общий анод')):
        add(code + 's', base + suffix, 'Infineon', 'Шоттки', 'SOT-23', f'{volts}, {how}, буква s - знак изготовителя')
for name, nxp, diodes, how in (('BAT54', 'L4', 'KL1', 'один диод'), ('BAT54A', 'L42', 'KL2', 'два диода, общий анод'),
                               ('BAT54C', 'L43', 'KL3', 'два диода, общий катод'),
                               ('BAT54S', 'L44', 'KL4', 'два диода последовательно')):
    add(nxp, name, 'Nexperia', 'Шоттки', 'SOT-23', '30 В, 200 мА, ' + how)
    add(diodes, name, 'Diodes Inc.', 'Шоттки', 'SOT-23', '30 В, 200 мА, ' + how)
add('T4', '1N4148W', 'Diodes Inc.', 'Диод', 'SOD-123', 'импульсный диод, 1N4148 в корпусе SOD-123')

# Zener diodes: voltage -> marking code (BZX84C in SOT-23, BZT52C in SOD-123).
BZX84 = [('2V4', 'Z11'), ('2V7', 'Z12'), ('3V0', 'Z13'), ('3V3', 'Z14'), ('3V6', 'Z15'), ('3V9', 'Z16'),
         ('4V3', 'Z17'), ('4V7', 'Z1'), ('5V1', 'Z2'), ('5V6', 'Z3'), ('6V2', 'Z4'), ('6V8', 'Z5'),
         ('7V5', 'Z6'), ('8V2', 'Z7'), ('9V1', 'Z8'), ('10', 'Z9'), ('11', 'Y1'), ('12', 'Y2'), ('13', 'Y3'),
         ('15', 'Y4'), ('16', 'Y5'), ('18', 'Y6'), ('20', 'Y7'), ('22', 'Y8'), ('24', 'Y9'), ('27', 'Y10'),
         ('30', 'Y11'), ('33', 'Y12'), ('36', 'Y13'), ('39', 'Y14')]
BZX84_HIGH = [('43', 'Y15'), ('47', 'Y16'), ('51', 'Y17'), ('56', 'Y18'), ('62', 'Y19'), ('68', 'Y20'), ('75', 'Y21')]
BZT52 = [('2V4', 'WX'), ('2V7', 'W1'), ('3V0', 'W2'), ('3V3', 'W3'), ('3V6', 'W4'), ('3V9', 'W5'), ('4V3', 'W6'),
         ('4V7', 'W7'), ('5V1', 'W8'), ('5V6', 'W9'), ('6V2', 'WA'), ('6V8', 'WB'), ('7V5', 'WC'), ('8V2', 'WD'),
         ('9V1', 'WE'), ('10', 'WF'), ('11', 'WG'), ('12', 'WH'), ('13', 'WI'), ('15', 'WJ'), ('16', 'WK'),
         ('18', 'WL'), ('20', 'WM'), ('22', 'WN'), ('24', 'WO'), ('27', 'WP'), ('30', 'WQ'), ('33', 'WR'),
         ('36', 'WS'), ('39', 'WT')]


def volts(v):
    return v.replace('V', ',') + ' В' if 'V' in v else v + ' В'


for v, code in BZX84:
    add(code, 'BZX84C' + v, 'Lite-On', 'Стабилитрон', 'SOT-23', f'стабилитрон {volts(v)}, 0,3 Вт')
    if v != '4V3':
        add(code, 'BZX84-C' + v, 'Nexperia', 'Стабилитрон', 'SOT-23', f'стабилитрон {volts(v)}, 0,25 Вт')
for v, code in BZX84_HIGH:
    add(code, 'BZX84C' + v, 'Yongerjia', 'Стабилитрон', 'SOT-23', f'стабилитрон {volts(v)}, 0,41 Вт')
    add(code, 'BZX84-C' + v, 'Nexperia', 'Стабилитрон', 'SOT-23', f'стабилитрон {volts(v)}, 0,25 Вт')
for v, code in BZT52:
    add(code, 'BZT52C' + v, 'Diodes Inc.', 'Стабилитрон', 'SOD-123', f'стабилитрон {volts(v)}, 0,5 Вт')

for code, rank in (('R23', '3'), ('R24', '4'), ('R25', '5')):
    add(code, '2SC3356', 'NEC', 'NPN', 'SOT-23', f'ВЧ транзистор, fгр 7 ГГц, группа {rank} по h21э')

# ----------------------------------------------------------------------------------------------
# Transistor equivalents: foreign type, domestic equivalents
# ----------------------------------------------------------------------------------------------
tr = []
# Small-signal NPN: gain groups of the BC547 family and the КТ3102 letters.
KT3102 = {'BC547A': 'КТ3102А', 'BC547B': 'КТ3102Б', 'BC548B': 'КТ3102В', 'BC548C': 'КТ3102Г',
          'BC549B': 'КТ3102Д', 'BC549C': 'КТ3102Е'}
for foreign, domestic in KT3102.items():
    tr.append((foreign, domestic))
    tr.append((foreign.replace('BC54', 'BC23'), domestic))   # BC237..BC239: the same chips as BC547..BC549
tr.append(('BC547', 'КТ3102А, КТ3102Б'))
tr.append(('BC548', 'КТ3102В, КТ3102Г'))
tr.append(('BC549', 'КТ3102Д, КТ3102Е'))
tr.append(('BC237', 'КТ3102А, КТ3102Б'))
tr.append(('BC238', 'КТ3102В, КТ3102Г'))
tr.append(('BC239', 'КТ3102Д, КТ3102Е'))
# Small-signal PNP: КТ3107 by voltage class (45 V and 25 V groups).
for foreign, domestic in (('BC557', 'КТ3107А, КТ3107Б, КТ3107И'), ('BC558', 'КТ3107В, КТ3107Г, КТ3107Д, КТ3107К'),
                          ('BC307', 'КТ3107А, КТ3107Б, КТ3107И'), ('BC308', 'КТ3107В, КТ3107Г, КТ3107Д, КТ3107К')):
    tr.append((foreign, domestic))
# Medium power in TO-126.
for foreign, domestic in (('BD135', 'КТ815Б'), ('BD137', 'КТ815В'), ('BD139', 'КТ815Г'),
                          ('BD136', 'КТ814Б'), ('BD138', 'КТ814В'), ('BD140', 'КТ814Г'),
                          ('BD233', 'КТ817Б'), ('BD235', 'КТ817В'), ('BD237', 'КТ817Г'),
                          ('BD234', 'КТ816Б'), ('BD236', 'КТ816В'), ('BD238', 'КТ816Г')):
    tr.append((foreign, domestic))
    if foreign[:3] == 'BD1':   # BD135..BD140 come in gain groups -6, -10, -16
        for group in ('-6', '-10', '-16'):
            tr.append((foreign + group, domestic))
# Power and high-voltage.
for foreign, domestic in (('2N3055', 'КТ819ГМ'), ('MJ2955', 'КТ818ГМ'),
                          ('TIP120', 'КТ829В'), ('TIP121', 'КТ829Б'), ('TIP122', 'КТ829А'),
                          ('BU208', 'КТ838А'), ('BU208A', 'КТ838А'), ('BU508A', 'КТ872А'),
                          ('2N2222A', 'КТ3117А')):
    tr.append((foreign, domestic))

# Further pairs, each group with the published table it was checked against. Only the types a
# table gives without a reservation mark (*1, *2, *3: partial or functional analogue) are taken,
# and only where the polarity, class and ratings of both parts agree.
# https://rudatasheet.ru/transistors/kt816/ (p-n-p, 3 A, TO-126 / TO-220)
for foreign, domestic in (('TIP32', 'КТ816А'), ('BD436', 'КТ816А'), ('MJE370', 'КТ816А'),
                          ('BD176', 'КТ816Б'), ('BD178', 'КТ816В'), ('BD180', 'КТ816Г')):
    tr.append((foreign, domestic))
# https://rudatasheet.ru/transistors/kt313/ (p-n-p, 60 V, metal case)
for foreign, domestic in (('2N2904', 'КТ313А'), ('2N2905', 'КТ313А'), ('2N2906', 'КТ313А'),
                          ('2N2904A', 'КТ313Б'), ('2N2905A', 'КТ313Б'), ('2N2906A', 'КТ313Б'),
                          ('BC178', 'КТ313Б'), ('2N3250A', 'КТ313Б')):
    tr.append((foreign, domestic))
# https://rudatasheet.ru/transistors/kt602/ (n-p-n, 120 V)
tr.append(('2SD668', 'КТ602БМ'))
# https://rudatasheet.ru/transistors/kt201/ (n-p-n, low power, 20 V)
for foreign, domestic in (('2N2432', 'КТ201А'), ('2N2432A', 'КТ201Б'), ('2N3565', 'КТ201АМ')):
    tr.append((foreign, domestic))
# http://rudatasheet.ru/transistors/kt350_kt351_kt352/ (p-n-p switching)
for foreign, domestic in (('MPS6563', 'КТ350А'), ('2N869', 'КТ352А')):
    tr.append((foreign, domestic))

# ----------------------------------------------------------------------------------------------
# Integrated-circuit equivalents: foreign type, domestic equivalents
# ----------------------------------------------------------------------------------------------
mk = []
K155 = {'ЛА1': '20', 'ЛА2': '30', 'ЛА3': '00', 'ЛА4': '10', 'ЛА6': '40', 'ЛА8': '01', 'ЛА13': '38',
        'ЛЕ1': '02', 'ЛИ1': '08', 'ЛЛ1': '32', 'ЛН1': '04', 'ЛН2': '05', 'ЛН3': '06', 'ЛП5': '86',
        'ЛР1': '50', 'ЛД1': '60', 'ТМ2': '74', 'ТВ1': '72', 'ТМ5': '77', 'ТМ7': '75', 'ТЛ1': '13',
        'ТЛ2': '14', 'ИЕ2': '90', 'ИЕ4': '92', 'ИЕ5': '93', 'ИЕ6': '192', 'ИЕ7': '193', 'ИЕ9': '160',
        'ИР1': '95', 'ИД1': '141', 'ИД3': '154', 'ИД4': '155', 'ИД10': '145', 'КП1': '150', 'КП2': '153',
        'КП7': '151', 'ИМ3': '83', 'ИП3': '181', 'АГ1': '121', 'АГ3': '123', 'ИВ1': '148'}
K555 = {'ЛА1': '20', 'ЛА2': '30', 'ЛА3': '00', 'ЛА4': '10', 'ЛА13': '38', 'ЛЕ1': '02', 'ЛИ1': '08',
        'ЛЛ1': '32', 'ЛН1': '04', 'ЛН2': '05', 'ЛП5': '86', 'ЛП8': '125', 'ТМ2': '74', 'ТМ8': '175',
        'ТМ9': '174', 'ТВ9': '112', 'ТЛ2': '14', 'ИЕ2': '90', 'ИЕ5': '93', 'ИЕ6': '192', 'ИЕ7': '193',
        'ИЕ9': '160', 'ИЕ10': '161', 'ИЕ18': '163', 'ИР8': '164', 'ИР11': '194', 'ИР22': '373',
        'ИР23': '374', 'ИД4': '155', 'ИД7': '138', 'ИД14': '139', 'КП2': '153', 'КП7': '151',
        'КП11': '257', 'КП16': '157', 'АП5': '244', 'АП6': '245', 'ИМ6': '283', 'СП1': '85',
        'АГ3': '123', 'ИВ1': '148'}
# National's DM74 versions of the common types.
DM74 = {'00', '02', '04', '05', '08', '10', '14', '20', '30', '32', '38', '74', '86', '90', '93', '121', '123',
        '151', '153', '154', '192', '193'}
for suffix, number in K155.items():
    mk.append(('SN74' + number, 'К155' + suffix))
    if number in DM74:
        mk.append(('DM74' + number, 'К155' + suffix))
for suffix, number in K555.items():
    mk.append(('SN74LS' + number, 'К555' + suffix))
for suffix in ('ЛА3', 'ЛЕ1', 'ЛН1', 'ЛИ1', 'ЛЛ1', 'ЛП5', 'ТМ2', 'ИР22', 'ИР23', 'АП5', 'АП6', 'ИД7'):
    mk.append(('SN74ALS' + K555[suffix], 'КР1533' + suffix))
    mk.append(('74HC' + K555[suffix], 'КР1564' + suffix))
for suffix in ('ЛА3', 'ЛН1', 'ТМ2', 'ЛП5'):
    mk.append(('SN74S' + K155[suffix], 'К531' + suffix))
for suffix in ('ЛА3', 'ЛН1', 'ТМ2', 'ИР22', 'ИР23', 'АП5', 'АП6'):
    mk.append(('74AC' + K555[suffix], 'КР1554' + suffix))
for suffix in ('ЛА3', 'ЛН1', 'ТМ2'):
    mk.append(('SN54' + K155[suffix], 'К133' + suffix))

# CMOS 4000 series: number -> (function code, series that carry it).
CMOS = {
    '4011': ('ЛА7', '176 561 564'), '4012': ('ЛА8', '176 561 564'), '4023': ('ЛА9', '176 561 564'),
    '4001': ('ЛЕ5', '176 561 564'), '4002': ('ЛЕ6', '176 561 564'), '4025': ('ЛЕ10', '176 561'),
    '4030': ('ЛП2', '176 561 564'), '4049': ('ЛН2', '561 564'), '4081': ('ЛИ2', '561 564'),
    '4071': ('ЛЛ1', '561'), '4013': ('ТМ2', '176 561 564'), '4027': ('ТВ1', '176 561 564'),
    '4017': ('ИЕ8', '176 561 564'), '4022': ('ИЕ9', '561'), '4520': ('ИЕ10', '561 564'),
    '4516': ('ИЕ11', '561'), '4029': ('ИЕ14', '561'), '4020': ('ИЕ16', '561'),
    '4015': ('ИР2', '176 561 564'), '4052': ('КП1', '561 564'), '4051': ('КП2', '561 564'),
    '4066': ('КТ3', '561 564'), '4016': ('КТ1', '176'), '4093': ('ТЛ1', '561 564'),
    '4050': ('ПУ4', '561 564'), '4028': ('ИД1', '176 561 564'), '4046': ('ГГ1', '561 564'),
    '4008': ('ИМ1', '561'), '4019': ('ЛС2', '561'), '4043': ('ТР2', '561'),
}
for number, (function, series) in CMOS.items():
    domestic = ', '.join('К' + s + function for s in series.split())
    mk.append(('CD' + number, domestic))
    if number == '4049':
        mk.append(('MC14049UB', domestic))
    elif number != '4030':
        mk.append(('MC14' + number[1:] + 'B', domestic))
    mk.append(('HEF' + number + 'B', domestic))

for foreign, domestic in (
        ('uA741', 'К140УД7, К140УД708'), ('LM741', 'К140УД7, К140УД708'), ('MC1456', 'К140УД6, К140УД608'),
        ('uA740', 'К140УД8, К544УД1'), ('uA702', 'К140УД1'), ('uA776', 'К140УД12'), ('LM108', 'К140УД14'),
        ('OP-07', 'К140УД17'), ('uA747', 'К140УД20'), ('OP-37', 'К140УД26'), ('uA709', 'К153УД1, К553УД1'),
        ('CA3130', 'К544УД2'), ('LM324', 'К1401УД2'), ('LM3900', 'К1401УД1'), ('LM339', 'К1401СА1'),
        ('LM111', 'К521СА3'), ('LM311', 'К554СА3'),
        ('NE555', 'КР1006ВИ1'), ('ICM7555', 'КР1441ВИ1'), ('TL431', 'КР142ЕН19'), ('uA723', 'К142ЕН1, К142ЕН2'),
        ('7805', 'КР142ЕН5А'), ('7806', 'КР142ЕН5Б'), ('7809', 'КР142ЕН8А'), ('7812', 'КР142ЕН8Б'),
        ('7815', 'КР142ЕН8В'), ('7820', 'КР142ЕН9А'), ('7824', 'КР142ЕН9Б'), ('LM317', 'КР142ЕН12А'),
        ('LM337', 'КР142ЕН18А'), ('7905', 'КР1162ЕН5'), ('7912', 'КР1162ЕН12'), ('7915', 'КР1162ЕН15'),
        ('78L05', 'КР1157ЕН502'), ('79L05', 'КР1168ЕН5'), ('78M05', 'КР1180ЕН5'),
        ('TBA810', 'К174УН7'), ('TDA2003', 'К174УН14'), ('TDA2030', 'К174УН19'), ('S042P', 'К174ПС1'),
        ('TCA440', 'К174ХА2'), ('TBA120', 'К174УР3'), ('TDA7021', 'К174ХА34'), ('TL494', 'КР1114ЕУ4'),
        ('MC34063', 'КР1156ЕУ5'),
        ('ICL7106', 'КР572ПВ5'), ('ICL7107', 'КР572ПВ2'), ('AD7520', 'КР572ПА1'),
        ('i8080A', 'КР580ВМ80А'), ('i8255A', 'КР580ВВ55А'), ('i8251A', 'КР580ВВ51А'), ('i8253', 'КР580ВИ53'),
        ('i8259A', 'КР580ВН59'), ('i8228', 'КР580ВК28'), ('i8224', 'КР580ГФ24'), ('i8257', 'КР580ВТ57'),
        ('i8275', 'КР580ВГ75'), ('i8279', 'КР580ВВ79'), ('i8282', 'КР580ИР82'), ('i8283', 'КР580ИР83'),
        ('i8286', 'КР580ВА86'), ('i8287', 'КР580ВА87'), ('i8086', 'К1810ВМ86'), ('i8088', 'К1810ВМ88'),
        ('i8087', 'К1810ВМ87'), ('i8284', 'К1810ГФ84'), ('i8288', 'К1810ВГ88'), ('Z80', 'КР1858ВМ1'),
        ('i8048', 'К1816ВЕ48'), ('i8051', 'К1816ВЕ51'), ('i8031', 'К1816ВЕ31'),
        ('i2716', 'К573РФ2'), ('i2764', 'К573РФ4'), ('i27256', 'К573РФ8'),
        ('4116', 'К565РУ3'), ('4164', 'К565РУ5'), ('41256', 'К565РУ7'), ('6116', 'К537РУ10')):
    mk.append((foreign, domestic))

write('SMD.db', smd)
write('Tranzistor.db', tr)
write('Mikrosxem.db', mk)
