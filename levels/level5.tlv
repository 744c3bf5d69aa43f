; Made by tools/make_levels.py from tools/level_maps/level5.map: change the map, not this file.
[LevelInfo]
Name=Crossroads
Difficulty=Normal
SmallTanks=4
LargeTanks=3
BautaTanks=0
FastTanks=2
SmartTanks=0

[Wall0]
WallType=4
Top=80
Left=40

[Wall1]
WallType=4
Top=80
Left=60

[Wall2]
WallType=4
Top=80
Left=80

[Wall3]
WallType=4
Top=80
Left=100

[Wall4]
WallType=4
Top=80
Left=120

[Wall5]
WallType=4
Top=80
Left=140

[Wall6]
WallType=4
Top=80
Left=160

[Wall7]
WallType=4
Top=80
Left=180

[Wall8]
WallType=4
Top=80
Left=440

[Wall9]
WallType=4
Top=80
Left=460

[Wall10]
WallType=4
Top=80
Left=480

[Wall11]
WallType=4
Top=80
Left=500

[Wall12]
WallType=4
Top=80
Left=520

[Wall13]
WallType=4
Top=80
Left=540

[Wall14]
WallType=4
Top=80
Left=560

[Wall15]
WallType=4
Top=80
Left=580

[Wall16]
WallType=4
Top=100
Left=40

[Wall17]
WallType=4
Top=100
Left=180

[Wall18]
WallType=4
Top=100
Left=440

[Wall19]
WallType=4
Top=100
Left=580

[Wall20]
WallType=4
Top=120
Left=40

[Wall21]
WallType=2
Top=120
Left=80

[Wall22]
WallType=2
Top=120
Left=120

[Wall23]
WallType=4
Top=120
Left=180

[Wall24]
WallType=4
Top=120
Left=440

[Wall25]
WallType=2
Top=120
Left=480

[Wall26]
WallType=2
Top=120
Left=520

[Wall27]
WallType=4
Top=120
Left=580

[Wall28]
WallType=4
Top=140
Left=40

[Wall29]
WallType=4
Top=140
Left=180

[Wall30]
WallType=4
Top=140
Left=440

[Wall31]
WallType=4
Top=140
Left=580

[Wall32]
WallType=4
Top=160
Left=40

[Wall33]
WallType=4
Top=160
Left=180

[Wall34]
WallType=4
Top=160
Left=440

[Wall35]
WallType=4
Top=160
Left=580

[Wall36]
WallType=4
Top=180
Left=40

[Wall37]
WallType=4
Top=180
Left=60

[Wall38]
WallType=4
Top=180
Left=80

[Wall39]
WallType=4
Top=180
Left=140

[Wall40]
WallType=4
Top=180
Left=160

[Wall41]
WallType=4
Top=180
Left=180

[Wall42]
WallType=4
Top=180
Left=440

[Wall43]
WallType=4
Top=180
Left=460

[Wall44]
WallType=4
Top=180
Left=480

[Wall45]
WallType=4
Top=180
Left=540

[Wall46]
WallType=4
Top=180
Left=560

[Wall47]
WallType=4
Top=180
Left=580

[Wall48]
WallType=1
Top=240
Left=280

[Wall49]
WallType=1
Top=240
Left=320

[Wall50]
WallType=4
Top=280
Left=40

[Wall51]
WallType=4
Top=280
Left=60

[Wall52]
WallType=4
Top=280
Left=80

[Wall53]
WallType=4
Top=280
Left=140

[Wall54]
WallType=4
Top=280
Left=160

[Wall55]
WallType=4
Top=280
Left=180

[Wall56]
WallType=4
Top=280
Left=440

[Wall57]
WallType=4
Top=280
Left=460

[Wall58]
WallType=4
Top=280
Left=480

[Wall59]
WallType=4
Top=280
Left=540

[Wall60]
WallType=4
Top=280
Left=560

[Wall61]
WallType=4
Top=280
Left=580

[Wall62]
WallType=4
Top=300
Left=40

[Wall63]
WallType=4
Top=300
Left=180

[Wall64]
WallType=4
Top=300
Left=440

[Wall65]
WallType=4
Top=300
Left=580

[Wall66]
WallType=4
Top=320
Left=40

[Wall67]
WallType=2
Top=320
Left=80

[Wall68]
WallType=2
Top=320
Left=120

[Wall69]
WallType=4
Top=320
Left=180

[Wall70]
WallType=4
Top=320
Left=440

[Wall71]
WallType=2
Top=320
Left=480

[Wall72]
WallType=2
Top=320
Left=520

[Wall73]
WallType=4
Top=320
Left=580

[Wall74]
WallType=4
Top=340
Left=40

[Wall75]
WallType=4
Top=340
Left=180

[Wall76]
WallType=4
Top=340
Left=440

[Wall77]
WallType=4
Top=340
Left=580

[Wall78]
WallType=4
Top=360
Left=40

[Wall79]
WallType=4
Top=360
Left=60

[Wall80]
WallType=4
Top=360
Left=80

[Wall81]
WallType=4
Top=360
Left=100

[Wall82]
WallType=4
Top=360
Left=120

[Wall83]
WallType=4
Top=360
Left=140

[Wall84]
WallType=4
Top=360
Left=160

[Wall85]
WallType=4
Top=360
Left=180

[Wall86]
WallType=4
Top=360
Left=440

[Wall87]
WallType=4
Top=360
Left=460

[Wall88]
WallType=4
Top=360
Left=480

[Wall89]
WallType=4
Top=360
Left=500

[Wall90]
WallType=4
Top=360
Left=520

[Wall91]
WallType=4
Top=360
Left=540

[Wall92]
WallType=4
Top=360
Left=560

[Wall93]
WallType=4
Top=360
Left=580

[Wall94]
WallType=4
Top=400
Left=260

[Wall95]
WallType=4
Top=400
Left=280

[Wall96]
WallType=4
Top=400
Left=300

[Wall97]
WallType=4
Top=400
Left=320

[Wall98]
WallType=4
Top=400
Left=340

[Wall99]
WallType=4
Top=400
Left=360

[Wall100]
WallType=4
Top=420
Left=260

[Wall101]
WallType=4
Top=420
Left=360

[Wall102]
WallType=4
Top=440
Left=260

[Wall103]
WallType=4
Top=440
Left=360

[Wall104]
WallType=4
Top=460
Left=260

[Wall105]
WallType=4
Top=460
Left=360
