; Made by tools/make_levels.py from tools/level_maps/level27.map: change the map, not this file.
[LevelInfo]
Name=Labyrinth
Difficulty=Very Hard
SmallTanks=2
LargeTanks=7
BautaTanks=6
FastTanks=7
SmartTanks=5

[Wall0]
WallType=4
Top=60
Left=40

[Wall1]
WallType=4
Top=60
Left=60

[Wall2]
WallType=4
Top=60
Left=80

[Wall3]
WallType=4
Top=60
Left=100

[Wall4]
WallType=4
Top=60
Left=120

[Wall5]
WallType=4
Top=60
Left=140

[Wall6]
WallType=4
Top=60
Left=160

[Wall7]
WallType=4
Top=60
Left=180

[Wall8]
WallType=4
Top=60
Left=200

[Wall9]
WallType=4
Top=60
Left=220

[Wall10]
WallType=4
Top=60
Left=240

[Wall11]
WallType=4
Top=60
Left=260

[Wall12]
WallType=4
Top=60
Left=360

[Wall13]
WallType=4
Top=60
Left=380

[Wall14]
WallType=4
Top=60
Left=400

[Wall15]
WallType=4
Top=60
Left=420

[Wall16]
WallType=4
Top=60
Left=440

[Wall17]
WallType=4
Top=60
Left=460

[Wall18]
WallType=4
Top=60
Left=480

[Wall19]
WallType=4
Top=60
Left=500

[Wall20]
WallType=4
Top=60
Left=520

[Wall21]
WallType=4
Top=60
Left=540

[Wall22]
WallType=4
Top=60
Left=560

[Wall23]
WallType=4
Top=60
Left=580

[Wall24]
WallType=4
Top=80
Left=40

[Wall25]
WallType=4
Top=80
Left=580

[Wall26]
WallType=4
Top=100
Left=40

[Wall27]
WallType=4
Top=100
Left=580

[Wall28]
WallType=4
Top=120
Left=40

[Wall29]
WallType=4
Top=120
Left=100

[Wall30]
WallType=4
Top=120
Left=120

[Wall31]
WallType=4
Top=120
Left=140

[Wall32]
WallType=4
Top=120
Left=160

[Wall33]
WallType=4
Top=120
Left=180

[Wall34]
WallType=4
Top=120
Left=200

[Wall35]
WallType=4
Top=120
Left=220

[Wall36]
WallType=1
Top=120
Left=280

[Wall37]
WallType=1
Top=120
Left=320

[Wall38]
WallType=4
Top=120
Left=400

[Wall39]
WallType=4
Top=120
Left=420

[Wall40]
WallType=4
Top=120
Left=440

[Wall41]
WallType=4
Top=120
Left=460

[Wall42]
WallType=4
Top=120
Left=480

[Wall43]
WallType=4
Top=120
Left=500

[Wall44]
WallType=4
Top=120
Left=520

[Wall45]
WallType=4
Top=120
Left=580

[Wall46]
WallType=4
Top=140
Left=40

[Wall47]
WallType=4
Top=140
Left=100

[Wall48]
WallType=4
Top=140
Left=520

[Wall49]
WallType=4
Top=140
Left=580

[Wall50]
WallType=4
Top=160
Left=40

[Wall51]
WallType=4
Top=160
Left=100

[Wall52]
WallType=2
Top=160
Left=160

[Wall53]
WallType=2
Top=160
Left=200

[Wall54]
WallType=2
Top=160
Left=400

[Wall55]
WallType=2
Top=160
Left=440

[Wall56]
WallType=4
Top=160
Left=520

[Wall57]
WallType=4
Top=160
Left=580

[Wall58]
WallType=4
Top=180
Left=40

[Wall59]
WallType=4
Top=180
Left=100

[Wall60]
WallType=4
Top=180
Left=520

[Wall61]
WallType=4
Top=180
Left=580

[Wall62]
WallType=4
Top=200
Left=40

[Wall63]
WallType=1
Top=200
Left=160

[Wall64]
WallType=1
Top=200
Left=440

[Wall65]
WallType=4
Top=200
Left=580

[Wall66]
WallType=4
Top=220
Left=40

[Wall67]
WallType=4
Top=220
Left=580

[Wall68]
WallType=4
Top=240
Left=40

[Wall69]
WallType=4
Top=240
Left=100

[Wall70]
WallType=6
Top=240
Left=280

[Wall71]
WallType=6
Top=240
Left=320

[Wall72]
WallType=4
Top=240
Left=520

[Wall73]
WallType=4
Top=240
Left=580

[Wall74]
WallType=4
Top=260
Left=40

[Wall75]
WallType=4
Top=260
Left=100

[Wall76]
WallType=4
Top=260
Left=520

[Wall77]
WallType=4
Top=260
Left=580

[Wall78]
WallType=4
Top=280
Left=40

[Wall79]
WallType=4
Top=280
Left=100

[Wall80]
WallType=4
Top=280
Left=120

[Wall81]
WallType=4
Top=280
Left=140

[Wall82]
WallType=4
Top=280
Left=160

[Wall83]
WallType=4
Top=280
Left=180

[Wall84]
WallType=4
Top=280
Left=200

[Wall85]
WallType=4
Top=280
Left=220

[Wall86]
WallType=4
Top=280
Left=400

[Wall87]
WallType=4
Top=280
Left=420

[Wall88]
WallType=4
Top=280
Left=440

[Wall89]
WallType=4
Top=280
Left=460

[Wall90]
WallType=4
Top=280
Left=480

[Wall91]
WallType=4
Top=280
Left=500

[Wall92]
WallType=4
Top=280
Left=520

[Wall93]
WallType=4
Top=280
Left=580

[Wall94]
WallType=4
Top=340
Left=40

[Wall95]
WallType=4
Top=340
Left=60

[Wall96]
WallType=4
Top=340
Left=80

[Wall97]
WallType=4
Top=340
Left=100

[Wall98]
WallType=4
Top=340
Left=120

[Wall99]
WallType=4
Top=340
Left=140

[Wall100]
WallType=4
Top=340
Left=160

[Wall101]
WallType=4
Top=340
Left=180

[Wall102]
WallType=4
Top=340
Left=200

[Wall103]
WallType=4
Top=340
Left=220

[Wall104]
WallType=4
Top=340
Left=240

[Wall105]
WallType=4
Top=340
Left=260

[Wall106]
WallType=4
Top=340
Left=360

[Wall107]
WallType=4
Top=340
Left=380

[Wall108]
WallType=4
Top=340
Left=400

[Wall109]
WallType=4
Top=340
Left=420

[Wall110]
WallType=4
Top=340
Left=440

[Wall111]
WallType=4
Top=340
Left=460

[Wall112]
WallType=4
Top=340
Left=480

[Wall113]
WallType=4
Top=340
Left=500

[Wall114]
WallType=4
Top=340
Left=520

[Wall115]
WallType=4
Top=340
Left=540

[Wall116]
WallType=4
Top=340
Left=560

[Wall117]
WallType=4
Top=340
Left=580

[Wall118]
WallType=4
Top=380
Left=240

[Wall119]
WallType=4
Top=380
Left=260

[Wall120]
WallType=4
Top=380
Left=280

[Wall121]
WallType=4
Top=380
Left=300

[Wall122]
WallType=4
Top=380
Left=320

[Wall123]
WallType=4
Top=380
Left=340

[Wall124]
WallType=4
Top=380
Left=360

[Wall125]
WallType=4
Top=380
Left=380

[Wall126]
WallType=1
Top=400
Left=240

[Wall127]
WallType=4
Top=400
Left=280

[Wall128]
WallType=4
Top=400
Left=300

[Wall129]
WallType=4
Top=400
Left=320

[Wall130]
WallType=4
Top=400
Left=340

[Wall131]
WallType=1
Top=400
Left=360

[Wall132]
WallType=1
Top=440
Left=240

[Wall133]
WallType=1
Top=440
Left=360
