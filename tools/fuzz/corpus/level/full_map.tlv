[LevelInfo]
Name=Full Map
Difficulty=Hard
SmallTanks=1
LargeTanks=1
BautaTanks=1
FastTanks=1
SmartTanks=1

[Wall0]
WallType=1
Top=40
Left=0

[Wall1]
WallType=2
Top=40
Left=20

[Wall2]
WallType=3
Top=40
Left=40

[Wall3]
WallType=4
Top=40
Left=60

[Wall4]
WallType=5
Top=40
Left=80

[Wall5]
WallType=6
Top=40
Left=100

[Wall6]
WallType=1
Top=40
Left=120

[Wall7]
WallType=2
Top=40
Left=140

[Wall8]
WallType=3
Top=40
Left=160

[Wall9]
WallType=4
Top=40
Left=180

[Wall10]
WallType=5
Top=40
Left=200

[Wall11]
WallType=6
Top=40
Left=220

[Wall12]
WallType=1
Top=40
Left=240

[Wall13]
WallType=2
Top=40
Left=260

[Wall14]
WallType=3
Top=40
Left=280

[Wall15]
WallType=4
Top=40
Left=300

[Wall16]
WallType=5
Top=40
Left=320

[Wall17]
WallType=6
Top=40
Left=340

[Wall18]
WallType=1
Top=40
Left=360

[Wall19]
WallType=2
Top=40
Left=380

[Wall20]
WallType=3
Top=40
Left=400

[Wall21]
WallType=4
Top=40
Left=420

[Wall22]
WallType=5
Top=40
Left=440

[Wall23]
WallType=6
Top=40
Left=460

[Wall24]
WallType=1
Top=40
Left=480

[Wall25]
WallType=2
Top=40
Left=500

[Wall26]
WallType=3
Top=40
Left=520

[Wall27]
WallType=4
Top=40
Left=540

[Wall28]
WallType=5
Top=40
Left=560

[Wall29]
WallType=6
Top=40
Left=580

[Wall30]
WallType=1
Top=40
Left=600

[Wall31]
WallType=2
Top=40
Left=620

[Wall32]
WallType=3
Top=60
Left=0

[Wall33]
WallType=4
Top=60
Left=20

[Wall34]
WallType=5
Top=60
Left=40

[Wall35]
WallType=6
Top=60
Left=60

[Wall36]
WallType=1
Top=60
Left=80

[Wall37]
WallType=2
Top=60
Left=100

[Wall38]
WallType=3
Top=60
Left=120

[Wall39]
WallType=4
Top=60
Left=140

[Wall40]
WallType=5
Top=60
Left=160

[Wall41]
WallType=6
Top=60
Left=180

[Wall42]
WallType=1
Top=60
Left=200

[Wall43]
WallType=2
Top=60
Left=220

[Wall44]
WallType=3
Top=60
Left=240

[Wall45]
WallType=4
Top=60
Left=260

[Wall46]
WallType=5
Top=60
Left=280

[Wall47]
WallType=6
Top=60
Left=300

[Wall48]
WallType=1
Top=60
Left=320

[Wall49]
WallType=2
Top=60
Left=340

[Wall50]
WallType=3
Top=60
Left=360

[Wall51]
WallType=4
Top=60
Left=380

[Wall52]
WallType=5
Top=60
Left=400

[Wall53]
WallType=6
Top=60
Left=420

[Wall54]
WallType=1
Top=60
Left=440

[Wall55]
WallType=2
Top=60
Left=460

[Wall56]
WallType=3
Top=60
Left=480

[Wall57]
WallType=4
Top=60
Left=500

[Wall58]
WallType=5
Top=60
Left=520

[Wall59]
WallType=6
Top=60
Left=540

[Wall60]
WallType=1
Top=60
Left=560

[Wall61]
WallType=2
Top=60
Left=580

[Wall62]
WallType=3
Top=60
Left=600

[Wall63]
WallType=4
Top=60
Left=620

[Wall64]
WallType=5
Top=80
Left=0

[Wall65]
WallType=6
Top=80
Left=20

[Wall66]
WallType=1
Top=80
Left=40

[Wall67]
WallType=2
Top=80
Left=60

[Wall68]
WallType=3
Top=80
Left=80

[Wall69]
WallType=4
Top=80
Left=100

[Wall70]
WallType=5
Top=80
Left=120

[Wall71]
WallType=6
Top=80
Left=140

[Wall72]
WallType=1
Top=80
Left=160

[Wall73]
WallType=2
Top=80
Left=180

[Wall74]
WallType=3
Top=80
Left=200

[Wall75]
WallType=4
Top=80
Left=220

[Wall76]
WallType=5
Top=80
Left=240

[Wall77]
WallType=6
Top=80
Left=260

[Wall78]
WallType=1
Top=80
Left=280

[Wall79]
WallType=2
Top=80
Left=300

[Wall80]
WallType=3
Top=80
Left=320

[Wall81]
WallType=4
Top=80
Left=340

[Wall82]
WallType=5
Top=80
Left=360

[Wall83]
WallType=6
Top=80
Left=380

[Wall84]
WallType=1
Top=80
Left=400

[Wall85]
WallType=2
Top=80
Left=420

[Wall86]
WallType=3
Top=80
Left=440

[Wall87]
WallType=4
Top=80
Left=460

[Wall88]
WallType=5
Top=80
Left=480

[Wall89]
WallType=6
Top=80
Left=500

[Wall90]
WallType=1
Top=80
Left=520

[Wall91]
WallType=2
Top=80
Left=540

[Wall92]
WallType=3
Top=80
Left=560

[Wall93]
WallType=4
Top=80
Left=580

[Wall94]
WallType=5
Top=80
Left=600

[Wall95]
WallType=6
Top=80
Left=620

[Wall96]
WallType=1
Top=100
Left=0

[Wall97]
WallType=2
Top=100
Left=20

[Wall98]
WallType=3
Top=100
Left=40

[Wall99]
WallType=4
Top=100
Left=60

[Wall100]
WallType=5
Top=100
Left=80

[Wall101]
WallType=6
Top=100
Left=100

[Wall102]
WallType=1
Top=100
Left=120

[Wall103]
WallType=2
Top=100
Left=140

[Wall104]
WallType=3
Top=100
Left=160

[Wall105]
WallType=4
Top=100
Left=180

[Wall106]
WallType=5
Top=100
Left=200

[Wall107]
WallType=6
Top=100
Left=220

[Wall108]
WallType=1
Top=100
Left=240

[Wall109]
WallType=2
Top=100
Left=260

[Wall110]
WallType=3
Top=100
Left=280

[Wall111]
WallType=4
Top=100
Left=300

[Wall112]
WallType=5
Top=100
Left=320

[Wall113]
WallType=6
Top=100
Left=340

[Wall114]
WallType=1
Top=100
Left=360

[Wall115]
WallType=2
Top=100
Left=380

[Wall116]
WallType=3
Top=100
Left=400

[Wall117]
WallType=4
Top=100
Left=420

[Wall118]
WallType=5
Top=100
Left=440

[Wall119]
WallType=6
Top=100
Left=460

[Wall120]
WallType=1
Top=100
Left=480

[Wall121]
WallType=2
Top=100
Left=500

[Wall122]
WallType=3
Top=100
Left=520

[Wall123]
WallType=4
Top=100
Left=540

[Wall124]
WallType=5
Top=100
Left=560

[Wall125]
WallType=6
Top=100
Left=580

[Wall126]
WallType=1
Top=100
Left=600

[Wall127]
WallType=2
Top=100
Left=620

[Wall128]
WallType=3
Top=120
Left=0

[Wall129]
WallType=4
Top=120
Left=20

[Wall130]
WallType=5
Top=120
Left=40

[Wall131]
WallType=6
Top=120
Left=60

[Wall132]
WallType=1
Top=120
Left=80

[Wall133]
WallType=2
Top=120
Left=100

[Wall134]
WallType=3
Top=120
Left=120

[Wall135]
WallType=4
Top=120
Left=140

[Wall136]
WallType=5
Top=120
Left=160

[Wall137]
WallType=6
Top=120
Left=180

[Wall138]
WallType=1
Top=120
Left=200

[Wall139]
WallType=2
Top=120
Left=220

[Wall140]
WallType=3
Top=120
Left=240

[Wall141]
WallType=4
Top=120
Left=260

[Wall142]
WallType=5
Top=120
Left=280

[Wall143]
WallType=6
Top=120
Left=300

[Wall144]
WallType=1
Top=120
Left=320

[Wall145]
WallType=2
Top=120
Left=340

[Wall146]
WallType=3
Top=120
Left=360

[Wall147]
WallType=4
Top=120
Left=380

[Wall148]
WallType=5
Top=120
Left=400

[Wall149]
WallType=6
Top=120
Left=420

[Wall150]
WallType=1
Top=120
Left=440

[Wall151]
WallType=2
Top=120
Left=460

[Wall152]
WallType=3
Top=120
Left=480

[Wall153]
WallType=4
Top=120
Left=500

[Wall154]
WallType=5
Top=120
Left=520

[Wall155]
WallType=6
Top=120
Left=540

[Wall156]
WallType=1
Top=120
Left=560

[Wall157]
WallType=2
Top=120
Left=580

[Wall158]
WallType=3
Top=120
Left=600

[Wall159]
WallType=4
Top=120
Left=620

[Wall160]
WallType=5
Top=140
Left=0

[Wall161]
WallType=6
Top=140
Left=20

[Wall162]
WallType=1
Top=140
Left=40

[Wall163]
WallType=2
Top=140
Left=60

[Wall164]
WallType=3
Top=140
Left=80

[Wall165]
WallType=4
Top=140
Left=100

[Wall166]
WallType=5
Top=140
Left=120

[Wall167]
WallType=6
Top=140
Left=140

[Wall168]
WallType=1
Top=140
Left=160

[Wall169]
WallType=2
Top=140
Left=180

[Wall170]
WallType=3
Top=140
Left=200

[Wall171]
WallType=4
Top=140
Left=220

[Wall172]
WallType=5
Top=140
Left=240

[Wall173]
WallType=6
Top=140
Left=260

[Wall174]
WallType=1
Top=140
Left=280

[Wall175]
WallType=2
Top=140
Left=300

[Wall176]
WallType=3
Top=140
Left=320

[Wall177]
WallType=4
Top=140
Left=340

[Wall178]
WallType=5
Top=140
Left=360

[Wall179]
WallType=6
Top=140
Left=380

[Wall180]
WallType=1
Top=140
Left=400

[Wall181]
WallType=2
Top=140
Left=420

[Wall182]
WallType=3
Top=140
Left=440

[Wall183]
WallType=4
Top=140
Left=460

[Wall184]
WallType=5
Top=140
Left=480

[Wall185]
WallType=6
Top=140
Left=500

[Wall186]
WallType=1
Top=140
Left=520

[Wall187]
WallType=2
Top=140
Left=540

[Wall188]
WallType=3
Top=140
Left=560

[Wall189]
WallType=4
Top=140
Left=580

[Wall190]
WallType=5
Top=140
Left=600

[Wall191]
WallType=6
Top=140
Left=620

[Wall192]
WallType=1
Top=160
Left=0

[Wall193]
WallType=2
Top=160
Left=20

[Wall194]
WallType=3
Top=160
Left=40

[Wall195]
WallType=4
Top=160
Left=60

[Wall196]
WallType=5
Top=160
Left=80

[Wall197]
WallType=6
Top=160
Left=100

[Wall198]
WallType=1
Top=160
Left=120

[Wall199]
WallType=2
Top=160
Left=140

[Wall200]
WallType=3
Top=160
Left=160

[Wall201]
WallType=4
Top=160
Left=180

[Wall202]
WallType=5
Top=160
Left=200

[Wall203]
WallType=6
Top=160
Left=220

[Wall204]
WallType=1
Top=160
Left=240

[Wall205]
WallType=2
Top=160
Left=260

[Wall206]
WallType=3
Top=160
Left=280

[Wall207]
WallType=4
Top=160
Left=300

[Wall208]
WallType=5
Top=160
Left=320

[Wall209]
WallType=6
Top=160
Left=340

[Wall210]
WallType=1
Top=160
Left=360

[Wall211]
WallType=2
Top=160
Left=380

[Wall212]
WallType=3
Top=160
Left=400

[Wall213]
WallType=4
Top=160
Left=420

[Wall214]
WallType=5
Top=160
Left=440

[Wall215]
WallType=6
Top=160
Left=460

[Wall216]
WallType=1
Top=160
Left=480

[Wall217]
WallType=2
Top=160
Left=500

[Wall218]
WallType=3
Top=160
Left=520

[Wall219]
WallType=4
Top=160
Left=540

[Wall220]
WallType=5
Top=160
Left=560

[Wall221]
WallType=6
Top=160
Left=580

[Wall222]
WallType=1
Top=160
Left=600

[Wall223]
WallType=2
Top=160
Left=620

[Wall224]
WallType=3
Top=180
Left=0

[Wall225]
WallType=4
Top=180
Left=20

[Wall226]
WallType=5
Top=180
Left=40

[Wall227]
WallType=6
Top=180
Left=60

[Wall228]
WallType=1
Top=180
Left=80

[Wall229]
WallType=2
Top=180
Left=100

[Wall230]
WallType=3
Top=180
Left=120

[Wall231]
WallType=4
Top=180
Left=140

[Wall232]
WallType=5
Top=180
Left=160

[Wall233]
WallType=6
Top=180
Left=180

[Wall234]
WallType=1
Top=180
Left=200

[Wall235]
WallType=2
Top=180
Left=220

[Wall236]
WallType=3
Top=180
Left=240

[Wall237]
WallType=4
Top=180
Left=260

[Wall238]
WallType=5
Top=180
Left=280

[Wall239]
WallType=6
Top=180
Left=300

[Wall240]
WallType=1
Top=180
Left=320

[Wall241]
WallType=2
Top=180
Left=340

[Wall242]
WallType=3
Top=180
Left=360

[Wall243]
WallType=4
Top=180
Left=380

[Wall244]
WallType=5
Top=180
Left=400

[Wall245]
WallType=6
Top=180
Left=420

[Wall246]
WallType=1
Top=180
Left=440

[Wall247]
WallType=2
Top=180
Left=460

[Wall248]
WallType=3
Top=180
Left=480

[Wall249]
WallType=4
Top=180
Left=500

[Wall250]
WallType=5
Top=180
Left=520

[Wall251]
WallType=6
Top=180
Left=540

[Wall252]
WallType=1
Top=180
Left=560

[Wall253]
WallType=2
Top=180
Left=580

[Wall254]
WallType=3
Top=180
Left=600

[Wall255]
WallType=4
Top=180
Left=620

[Wall256]
WallType=5
Top=200
Left=0

[Wall257]
WallType=6
Top=200
Left=20

[Wall258]
WallType=1
Top=200
Left=40

[Wall259]
WallType=2
Top=200
Left=60

[Wall260]
WallType=3
Top=200
Left=80

[Wall261]
WallType=4
Top=200
Left=100

[Wall262]
WallType=5
Top=200
Left=120

[Wall263]
WallType=6
Top=200
Left=140

[Wall264]
WallType=1
Top=200
Left=160

[Wall265]
WallType=2
Top=200
Left=180

[Wall266]
WallType=3
Top=200
Left=200

[Wall267]
WallType=4
Top=200
Left=220

[Wall268]
WallType=5
Top=200
Left=240

[Wall269]
WallType=6
Top=200
Left=260

[Wall270]
WallType=1
Top=200
Left=280

[Wall271]
WallType=2
Top=200
Left=300

[Wall272]
WallType=3
Top=200
Left=320

[Wall273]
WallType=4
Top=200
Left=340

[Wall274]
WallType=5
Top=200
Left=360

[Wall275]
WallType=6
Top=200
Left=380

[Wall276]
WallType=1
Top=200
Left=400

[Wall277]
WallType=2
Top=200
Left=420

[Wall278]
WallType=3
Top=200
Left=440

[Wall279]
WallType=4
Top=200
Left=460

[Wall280]
WallType=5
Top=200
Left=480

[Wall281]
WallType=6
Top=200
Left=500

[Wall282]
WallType=1
Top=200
Left=520

[Wall283]
WallType=2
Top=200
Left=540

[Wall284]
WallType=3
Top=200
Left=560

[Wall285]
WallType=4
Top=200
Left=580

[Wall286]
WallType=5
Top=200
Left=600

[Wall287]
WallType=6
Top=200
Left=620

[Wall288]
WallType=1
Top=220
Left=0

[Wall289]
WallType=2
Top=220
Left=20

[Wall290]
WallType=3
Top=220
Left=40

[Wall291]
WallType=4
Top=220
Left=60

[Wall292]
WallType=5
Top=220
Left=80

[Wall293]
WallType=6
Top=220
Left=100

[Wall294]
WallType=1
Top=220
Left=120

[Wall295]
WallType=2
Top=220
Left=140

[Wall296]
WallType=3
Top=220
Left=160

[Wall297]
WallType=4
Top=220
Left=180

[Wall298]
WallType=5
Top=220
Left=200

[Wall299]
WallType=6
Top=220
Left=220

[Wall300]
WallType=1
Top=220
Left=240

[Wall301]
WallType=2
Top=220
Left=260

[Wall302]
WallType=3
Top=220
Left=280

[Wall303]
WallType=4
Top=220
Left=300

[Wall304]
WallType=5
Top=220
Left=320

[Wall305]
WallType=6
Top=220
Left=340

[Wall306]
WallType=1
Top=220
Left=360

[Wall307]
WallType=2
Top=220
Left=380

[Wall308]
WallType=3
Top=220
Left=400

[Wall309]
WallType=4
Top=220
Left=420

[Wall310]
WallType=5
Top=220
Left=440

[Wall311]
WallType=6
Top=220
Left=460

[Wall312]
WallType=1
Top=220
Left=480

[Wall313]
WallType=2
Top=220
Left=500

[Wall314]
WallType=3
Top=220
Left=520

[Wall315]
WallType=4
Top=220
Left=540

[Wall316]
WallType=5
Top=220
Left=560

[Wall317]
WallType=6
Top=220
Left=580

[Wall318]
WallType=1
Top=220
Left=600

[Wall319]
WallType=2
Top=220
Left=620

[Wall320]
WallType=3
Top=240
Left=0

[Wall321]
WallType=4
Top=240
Left=20

[Wall322]
WallType=5
Top=240
Left=40

[Wall323]
WallType=6
Top=240
Left=60

[Wall324]
WallType=1
Top=240
Left=80

[Wall325]
WallType=2
Top=240
Left=100

[Wall326]
WallType=3
Top=240
Left=120

[Wall327]
WallType=4
Top=240
Left=140

[Wall328]
WallType=5
Top=240
Left=160

[Wall329]
WallType=6
Top=240
Left=180

[Wall330]
WallType=1
Top=240
Left=200

[Wall331]
WallType=2
Top=240
Left=220

[Wall332]
WallType=3
Top=240
Left=240

[Wall333]
WallType=4
Top=240
Left=260

[Wall334]
WallType=5
Top=240
Left=280

[Wall335]
WallType=6
Top=240
Left=300

[Wall336]
WallType=1
Top=240
Left=320

[Wall337]
WallType=2
Top=240
Left=340

[Wall338]
WallType=3
Top=240
Left=360

[Wall339]
WallType=4
Top=240
Left=380

[Wall340]
WallType=5
Top=240
Left=400

[Wall341]
WallType=6
Top=240
Left=420

[Wall342]
WallType=1
Top=240
Left=440

[Wall343]
WallType=2
Top=240
Left=460

[Wall344]
WallType=3
Top=240
Left=480

[Wall345]
WallType=4
Top=240
Left=500

[Wall346]
WallType=5
Top=240
Left=520

[Wall347]
WallType=6
Top=240
Left=540

[Wall348]
WallType=1
Top=240
Left=560

[Wall349]
WallType=2
Top=240
Left=580

[Wall350]
WallType=3
Top=240
Left=600

[Wall351]
WallType=4
Top=240
Left=620

[Wall352]
WallType=5
Top=260
Left=0

[Wall353]
WallType=6
Top=260
Left=20

[Wall354]
WallType=1
Top=260
Left=40

[Wall355]
WallType=2
Top=260
Left=60

[Wall356]
WallType=3
Top=260
Left=80

[Wall357]
WallType=4
Top=260
Left=100

[Wall358]
WallType=5
Top=260
Left=120

[Wall359]
WallType=6
Top=260
Left=140

[Wall360]
WallType=1
Top=260
Left=160

[Wall361]
WallType=2
Top=260
Left=180

[Wall362]
WallType=3
Top=260
Left=200

[Wall363]
WallType=4
Top=260
Left=220

[Wall364]
WallType=5
Top=260
Left=240

[Wall365]
WallType=6
Top=260
Left=260

[Wall366]
WallType=1
Top=260
Left=280

[Wall367]
WallType=2
Top=260
Left=300

[Wall368]
WallType=3
Top=260
Left=320

[Wall369]
WallType=4
Top=260
Left=340

[Wall370]
WallType=5
Top=260
Left=360

[Wall371]
WallType=6
Top=260
Left=380

[Wall372]
WallType=1
Top=260
Left=400

[Wall373]
WallType=2
Top=260
Left=420

[Wall374]
WallType=3
Top=260
Left=440

[Wall375]
WallType=4
Top=260
Left=460

[Wall376]
WallType=5
Top=260
Left=480

[Wall377]
WallType=6
Top=260
Left=500

[Wall378]
WallType=1
Top=260
Left=520

[Wall379]
WallType=2
Top=260
Left=540

[Wall380]
WallType=3
Top=260
Left=560

[Wall381]
WallType=4
Top=260
Left=580

[Wall382]
WallType=5
Top=260
Left=600

[Wall383]
WallType=6
Top=260
Left=620

[Wall384]
WallType=1
Top=280
Left=0

[Wall385]
WallType=2
Top=280
Left=20

[Wall386]
WallType=3
Top=280
Left=40

[Wall387]
WallType=4
Top=280
Left=60

[Wall388]
WallType=5
Top=280
Left=80

[Wall389]
WallType=6
Top=280
Left=100

[Wall390]
WallType=1
Top=280
Left=120

[Wall391]
WallType=2
Top=280
Left=140

[Wall392]
WallType=3
Top=280
Left=160

[Wall393]
WallType=4
Top=280
Left=180

[Wall394]
WallType=5
Top=280
Left=200

[Wall395]
WallType=6
Top=280
Left=220

[Wall396]
WallType=1
Top=280
Left=240

[Wall397]
WallType=2
Top=280
Left=260

[Wall398]
WallType=3
Top=280
Left=280

[Wall399]
WallType=4
Top=280
Left=300

[Wall400]
WallType=5
Top=280
Left=320

[Wall401]
WallType=6
Top=280
Left=340

[Wall402]
WallType=1
Top=280
Left=360

[Wall403]
WallType=2
Top=280
Left=380

[Wall404]
WallType=3
Top=280
Left=400
