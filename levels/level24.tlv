; Made by tools/make_levels.py from tools/level_maps/level24.map: change the map, not this file.
[LevelInfo]
Name=Desert Storm
Difficulty=Very Hard
SmallTanks=3
LargeTanks=6
BautaTanks=5
FastTanks=7
SmartTanks=4

[Wall0]
WallType=6
Top=40
Left=0

[Wall1]
WallType=6
Top=40
Left=40

[Wall2]
WallType=6
Top=40
Left=80

[Wall3]
WallType=6
Top=40
Left=120

[Wall4]
WallType=6
Top=40
Left=160

[Wall5]
WallType=6
Top=40
Left=200

[Wall6]
WallType=6
Top=40
Left=240

[Wall7]
WallType=6
Top=40
Left=280

[Wall8]
WallType=6
Top=40
Left=320

[Wall9]
WallType=6
Top=40
Left=360

[Wall10]
WallType=6
Top=40
Left=400

[Wall11]
WallType=6
Top=40
Left=440

[Wall12]
WallType=6
Top=40
Left=480

[Wall13]
WallType=6
Top=40
Left=520

[Wall14]
WallType=6
Top=40
Left=560

[Wall15]
WallType=6
Top=40
Left=600

[Wall16]
WallType=6
Top=80
Left=0

[Wall17]
WallType=6
Top=80
Left=40

[Wall18]
WallType=1
Top=80
Left=80

[Wall19]
WallType=6
Top=80
Left=120

[Wall20]
WallType=6
Top=80
Left=160

[Wall21]
WallType=6
Top=80
Left=200

[Wall22]
WallType=6
Top=80
Left=240

[Wall23]
WallType=6
Top=80
Left=280

[Wall24]
WallType=6
Top=80
Left=320

[Wall25]
WallType=6
Top=80
Left=360

[Wall26]
WallType=6
Top=80
Left=400

[Wall27]
WallType=6
Top=80
Left=440

[Wall28]
WallType=1
Top=80
Left=480

[Wall29]
WallType=6
Top=80
Left=520

[Wall30]
WallType=6
Top=80
Left=560

[Wall31]
WallType=6
Top=80
Left=600

[Wall32]
WallType=6
Top=120
Left=0

[Wall33]
WallType=6
Top=120
Left=40

[Wall34]
WallType=6
Top=120
Left=80

[Wall35]
WallType=6
Top=120
Left=120

[Wall36]
WallType=4
Top=120
Left=160

[Wall37]
WallType=4
Top=120
Left=180

[Wall38]
WallType=4
Top=120
Left=200

[Wall39]
WallType=4
Top=120
Left=220

[Wall40]
WallType=6
Top=120
Left=240

[Wall41]
WallType=6
Top=120
Left=280

[Wall42]
WallType=6
Top=120
Left=320

[Wall43]
WallType=6
Top=120
Left=360

[Wall44]
WallType=4
Top=120
Left=400

[Wall45]
WallType=4
Top=120
Left=420

[Wall46]
WallType=4
Top=120
Left=440

[Wall47]
WallType=4
Top=120
Left=460

[Wall48]
WallType=6
Top=120
Left=480

[Wall49]
WallType=6
Top=120
Left=520

[Wall50]
WallType=6
Top=120
Left=560

[Wall51]
WallType=6
Top=120
Left=600

[Wall52]
WallType=6
Top=200
Left=0

[Wall53]
WallType=6
Top=200
Left=40

[Wall54]
WallType=6
Top=200
Left=80

[Wall55]
WallType=1
Top=200
Left=120

[Wall56]
WallType=1
Top=200
Left=160

[Wall57]
WallType=6
Top=200
Left=200

[Wall58]
WallType=6
Top=200
Left=240

[Wall59]
WallType=6
Top=200
Left=280

[Wall60]
WallType=6
Top=200
Left=320

[Wall61]
WallType=6
Top=200
Left=360

[Wall62]
WallType=1
Top=200
Left=400

[Wall63]
WallType=1
Top=200
Left=440

[Wall64]
WallType=6
Top=200
Left=480

[Wall65]
WallType=6
Top=200
Left=520

[Wall66]
WallType=6
Top=200
Left=560

[Wall67]
WallType=6
Top=200
Left=600

[Wall68]
WallType=6
Top=240
Left=0

[Wall69]
WallType=6
Top=240
Left=40

[Wall70]
WallType=6
Top=240
Left=80

[Wall71]
WallType=6
Top=240
Left=120

[Wall72]
WallType=6
Top=240
Left=160

[Wall73]
WallType=6
Top=240
Left=200

[Wall74]
WallType=6
Top=240
Left=320

[Wall75]
WallType=6
Top=240
Left=360

[Wall76]
WallType=6
Top=240
Left=400

[Wall77]
WallType=6
Top=240
Left=440

[Wall78]
WallType=6
Top=240
Left=480

[Wall79]
WallType=6
Top=240
Left=520

[Wall80]
WallType=6
Top=240
Left=560

[Wall81]
WallType=6
Top=240
Left=600

[Wall82]
WallType=4
Top=280
Left=40

[Wall83]
WallType=4
Top=280
Left=60

[Wall84]
WallType=6
Top=280
Left=120

[Wall85]
WallType=6
Top=280
Left=160

[Wall86]
WallType=6
Top=280
Left=200

[Wall87]
WallType=6
Top=280
Left=240

[Wall88]
WallType=6
Top=280
Left=280

[Wall89]
WallType=6
Top=280
Left=320

[Wall90]
WallType=6
Top=280
Left=360

[Wall91]
WallType=6
Top=280
Left=400

[Wall92]
WallType=6
Top=280
Left=440

[Wall93]
WallType=6
Top=280
Left=480

[Wall94]
WallType=4
Top=280
Left=560

[Wall95]
WallType=4
Top=280
Left=580

[Wall96]
WallType=6
Top=320
Left=0

[Wall97]
WallType=6
Top=320
Left=40

[Wall98]
WallType=6
Top=320
Left=80

[Wall99]
WallType=6
Top=320
Left=200

[Wall100]
WallType=6
Top=320
Left=240

[Wall101]
WallType=6
Top=320
Left=280

[Wall102]
WallType=6
Top=320
Left=320

[Wall103]
WallType=6
Top=320
Left=360

[Wall104]
WallType=6
Top=320
Left=400

[Wall105]
WallType=6
Top=320
Left=520

[Wall106]
WallType=6
Top=320
Left=560

[Wall107]
WallType=6
Top=320
Left=600

[Wall108]
WallType=4
Top=380
Left=240

[Wall109]
WallType=4
Top=380
Left=260

[Wall110]
WallType=4
Top=380
Left=280

[Wall111]
WallType=4
Top=380
Left=300

[Wall112]
WallType=4
Top=380
Left=320

[Wall113]
WallType=4
Top=380
Left=340

[Wall114]
WallType=4
Top=380
Left=360

[Wall115]
WallType=4
Top=380
Left=380

[Wall116]
WallType=1
Top=400
Left=240

[Wall117]
WallType=4
Top=400
Left=280

[Wall118]
WallType=4
Top=400
Left=300

[Wall119]
WallType=4
Top=400
Left=320

[Wall120]
WallType=4
Top=400
Left=340

[Wall121]
WallType=1
Top=400
Left=360

[Wall122]
WallType=1
Top=440
Left=240

[Wall123]
WallType=1
Top=440
Left=360
